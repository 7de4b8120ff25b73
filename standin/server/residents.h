#pragma once

#include <string>
#include <vector>

#include "standin/server/call.h"

namespace standin {

struct Town;

/// A user that the server itself plays, so that one person alone can reach every screen: toy-linked grown-ups
/// of both sexes who stand in the first town, can be found by their codes, make and accept friends, stamp and
/// like back and answer proposals.
struct Resident {
    int id;
    const char* code;
    const char* name;
    /// 0 male, 1 female.
    int sex;
    /// Character parts: base, eye, head, body.
    int parts[4];
    int palette;
    const char* avatar;
    int birthplace;
};

const std::vector<Resident>& residents();
bool isResident(int user);

/// Makes the residents' rows when they are missing and stands them in the first town.
void seedResidents(Call& call);

/// The caller applied to a resident, who accepts at once.
void residentAccepts(Call& call, int resident);
/// The caller liked a resident, who likes back.
void residentLikesBack(Call& call, Town& town, int resident);
/// The caller put a stamp where residents stand; one of them answers with the same stamp.
void residentStampsBack(Call& call, Town& town, const std::string& stamp);
/// The caller proposed to a resident, who answers yes or no.
void residentAnswers(Call& call, Town& town, int resident, int pid, int fromIndex, int toIndex);
/// The caller came to a town for the first time: a resident there asks to be friends.
void residentApplies(Call& call, Town& town);

}  // namespace standin

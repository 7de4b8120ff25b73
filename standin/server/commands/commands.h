#pragma once

#include "standin/server/call.h"

/// One function per API command; the number in front of each is the command the app sends.
namespace standin::commands {

// Login and start-up
void login(Call& call);           // 11
void parentFlags(Call& call);     // 30
void setParentFlags(Call& call);  // 31
void accountCode(Call& call);     // 37
void messagingLink(Call& call);   // 38
void home(Call& call);            // 12
void eventInfo(Call& call);       // 58

// Town
void enterTown(Call& call);    // 13
void townAction(Call& call);   // 14
void townProfile(Call& call);  // 47
void usageEvent(Call& call);   // 63
void like(Call& call);         // 64
void tutorial(Call& call);     // 65

// Party
void enterParty(Call& call);    // 59
void partyPoll(Call& call);     // 60
void partyAnswers(Call& call);  // 61
void partyCounts(Call& call);   // 62

// Friends
void applyFriend(Call& call);   // 23
void friendList(Call& call);    // 24
void acceptFriend(Call& call);  // 25
void refuseFriend(Call& call);  // 26
void deleteFriend(Call& call);  // 27
void searchFriend(Call& call);  // 28

// Profiles, family trees, album
void album(Call& call);            // 20
void ownFamilyTree(Call& call);    // 21
void familyTree(Call& call);       // 22
void ownVisit(Call& call);         // 46
void exchangeProfile(Call& call);  // 50
void profileBook(Call& call);      // 51
void deleteProfile(Call& call);    // 52

// Achievements, games, treasure
void gameResult(Call& call);    // 35
void achievements(Call& call);  // 55
void treasure(Call& call);      // 56

// Toy
void bookItem(Call& call);        // 33
void bookPoints(Call& call);      // 34
void passCode(Call& call);        // 36
void uploadToy(Call& call);       // 43
void saveCharacters(Call& call);  // 44

// Presents and shop
void presents(Call& call);     // 32
void shop(Call& call);         // 53
void buy(Call& call);          // 54
void eventReward(Call& call);  // 57

// Settings
void saveProfile(Call& call);  // 45

// The developers' console
void consoleGrant(Call& call);   // 15
void consoleStatus(Call& call);  // 16
void consoleEcho(Call& call);    // 17
void consoleTowns(Call& call);   // 18
void consoleLookup(Call& call);  // 48

}  // namespace standin::commands

// Other users' characters, from the character text that replies carry.
#include "engine/core/log.h"
#include "frame/manager_object.h"
#include "frame/model/prefs_utils.h"
#include "net/connect_manager.h"
#include "toy/data/byte_management.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

// The user's type must be set before this call, since it picks the decoder: a RUX2 user's text is
// read as a toy record, another user's as base64url of a saved-character record.
void ConnectManager::uinitchara(const std::string& toykey, const std::string& chastr, int ulang, User& user) const {
    // The language form resets the birthplace, which the caller may have read just before.
    const int bplace = user.bplace;
    user.init(ulang);
    user.bplace = bplace;
    // With no character text the user keeps just what the language form set, plus the restored
    // birthplace; no fallback is used.
    if (chastr.empty()) return;
    const std::string& lang = ManagerObject::app.lang;
    if (user.utype == UserType::RUX2) {
        try {
            ToyUserJson record = ByteManagement::GetToyUserJson(std::string_view(chastr));
            // The record takes its toy key from the argument, and so does the fallback, so the
            // user stays tied to the same toy even when the text cannot be read.
            record.toyKey = toykey;
            user.init(record, lang);
        } catch (const std::exception& error) {
            Log::warning("uinitchara: toy user {} unreadable, fallback used: {}", user.id(), error.what());
            ToyUserJson fallback = testtujson();
            fallback.toyKey = toykey;
            user.init(fallback, lang);
        }
        return;
    }
    try {
        SaveCharaJson record = Utils::PrefsUtils::DeserializeBase64url<SaveCharaJson>(chastr);
        // A record without a nickname gets the default guest name before init sees it.
        if (!record.nickname) record.nickname = std::string(GuestName::DEFAULT_USER_EN);
        user.init(record, lang);
    } catch (const std::exception& error) {
        Log::warning("uinitchara: characters of {} unreadable, fallback used: {}", user.id(), error.what());
        user.init(testscjson(), lang);
    }
}

// Only a FormatError is handled here; other exceptions pass to the caller. The handler sets the
// fields itself because init may have stopped partway.
void ConnectManager::initprofile(User& user, const std::string& ucode, const std::string& uplace,
                                 const std::string& avastr, int ulang, const std::vector<int>& likes) {
    try {
        user.init(ucode, uplace, avastr, ulang, likes);
    } catch (const FormatError& error) {
        Log::warning("initprofile: the profile of {} unreadable, defaults shown: {}", user.id(), error.what());
        user.avatar = std::make_shared<NuvAvatar>();
        user.bplace = 0;
        user.code = ucode;
        user.ulang = ulang == 1 ? "en" : "ja";
        // The three numbers go by position: {5, 120, 3} gives like 5, likeTotal 120 and likeRemain
        // 3. A shorter list leaves these fields as they are.
        if (likes.size() >= 3) {
            user.like = likes[0];
            user.likeTotal = likes[1];
            user.likeRemain = likes[2];
        }
    }
}

}  // namespace Rux2App::Lib::Net

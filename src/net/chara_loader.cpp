// Other users' characters, from the character text that replies carry.
#include "engine/core/log.h"
#include "frame/manager_object.h"
#include "frame/model/prefs_utils.h"
#include "net/connect_manager.h"
#include "toy/data/byte_management.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

void ConnectManager::uinitchara(const std::string& toykey, const std::string& chastr, int ulang, User& user) const {
    // The language form resets the birthplace, which the caller may have read just before.
    const int bplace = user.bplace;
    user.init(ulang);
    user.bplace = bplace;
    if (chastr.empty()) return;
    const std::string& lang = ManagerObject::app.lang;
    if (user.utype == UserType::RUX2) {
        try {
            ToyUserJson record = ByteManagement::GetToyUserJson(std::string_view(chastr));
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
        if (!record.nickname) record.nickname = std::string(GuestName::DEFAULT_USER_EN);
        user.init(record, lang);
    } catch (const std::exception& error) {
        Log::warning("uinitchara: characters of {} unreadable, fallback used: {}", user.id(), error.what());
        user.init(testscjson(), lang);
    }
}

}  // namespace Rux2App::Lib::Net

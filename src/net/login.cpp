// Bringing the user in: the login and its rules, the first set-up of the user, the pass-code countdown and the
// account-linking code.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "frame/manager_object.h"
#include "net/connect_manager.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

/// Outcomes of a login that end the start-up.
enum class LoginResult { UpdateRequired = 1, DataMoved = 2, TermsChanged = 5 };

LoginJson readLogin(const Reply& reply) {
    LoginJson login;
    login.ResultCode = reply.GetIntFJ("ResultCode");
    login.UserId = reply.GetIntFJ("UserId");
    login.UserKind = reply.has("UserKind") ? reply.GetIntFJ("UserKind") : 0;
    login.AppCode = reply.text("AppCode");
    login.AppVersion = reply.text("AppVersion");
    login.TermsCount = reply.GetIntFJ("TermsCount");
    login.AssetVersion = reply.text("AssetVersion");
    login.MovingFlag = reply.text("MovingFlag");
    login.LoginCode = reply.text("LoginCode");
    login.InfoHtml = reply.text("InfoHtml");
    login.EventInfoHtml = reply.text("EventInfoHtml");
    login.YzidFlag = reply.text("YzidFlag");
    login.YzidName = reply.text("YzidName");
    login.MenteFlag = reply.text("MenteFlag");
    login.UserLang = reply.text("UserLang");
    login.ServerDate = reply.text("ServerDate");
    login.c = reply.has("c") ? reply.GetIntFJ("c") : 0;
    return login;
}

/// "a.b.c" as a × 10000 + b × 100 + c; missing or empty parts count 0. Nothing when a part is not a number.
std::optional<int> versionNumber(std::string_view version, bool lenient) {
    const std::vector<std::string> parts = text::split(version, '.');
    int number = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        int part = 0;
        if (i < parts.size() && !parts[i].empty()) {
            const std::optional<int> read = text::toInt(parts[i]);
            if (!read && !lenient) return std::nullopt;
            part = read.value_or(0);
        }
        number = number * 100 + part;
    }
    return number;
}

}  // namespace

Routine<> ConnectManager::GetInit(Events::CallPtr call) {
    mvflag = false;
    co_await logininit(call, call->parameter()[0].as<int>());
    if (mvflag) co_await logininit(call, ManagerObject::app.userId);

    const Reply parents = co_await exchangeRecord(request(Command::ParentFlags));
    AppData& app = ManagerObject::app;
    app.enabledSearchTarget = parents.GetIntFJ("ParentExcluded") == 0;
    app.enabledViewSearchFriend = parents.GetIntFJ("ParentSearch") == 0;
    app.enabledStampArea = parents.GetIntFJ("ParentStamp") == 0 ? 1 : 0;
    call->answer(true, 0);
}

Routine<> ConnectManager::logininit(Events::CallPtr call, int userId) {
    SendParam param;
    param.c = int(Command::Login);
    param.u = userId;
    param.v = call->parameter()[1].as<std::string>();
    param.q = call->parameter()[2].as<std::string>();
    // The login reply carries the app key, so it goes whole only to the debug sink, masked.
    const Reply reply = co_await transact(param, false, ReplyLog::DebugSink);
    LoginJson login = readLogin(reply);
    // Everything the reply must hold is read before anything is stored, so that a broken reply changes nothing.
    const std::optional<int> required = versionNumber(login.AppVersion, false);
    if (!required) throw SystemFault::transport(param.c, "login reply unreadable");
    if (!text::toInt(login.UserLang)) {
        // The language only picks the default names and birthplace: the app's own serves, and the login goes on.
        Log::warning("logininit: UserLang unreadable:{}", login.UserLang);
        login.UserLang = ManagerObject::app.lang == "ja" ? "0" : "1";
    }

    mihtml = login.InfoHtml;
    meihtml = login.EventInfoHtml;
    AppData& app = ManagerObject::app;
    SettingsStore& settings = engine().platform().settings;
    const auto finish = [&](LoginResult result) {
        call->answer(true, int(result));
        cancelAll();
    };

    // Only the stored count changes: the count read at start-up stays the one to compare with, so that a second
    // login asked for by the server judges the terms as the first did.
    if (app.termsCount == 0) {
        // Saved at once: an answer that ends the start-up here must not cost the user the terms just agreed to.
        settings.setInt("TermsCount", login.TermsCount);
        settings.save();
    } else if (login.TermsCount != app.termsCount) {
        settings.setInt("TermsCount", 0);
        settings.save();
        co_return finish(LoginResult::TermsChanged);
    }

    if (login.MovingFlag == "1") {
        settings.deleteAll();
        settings.save();
        app.userId = 0;
        app.keycode.clear();
        app.enabledSound = true;
        app.seVolume = 3;
        app.bgmVolume = 3;
        app.checkedHelp = 0;
        app.checkedNews.clear();
        app.checkedBbs.clear();
        app.toys.clear();
        co_return finish(LoginResult::DataMoved);
    }
    if (login.MovingFlag == "2") mvflag = true;

    if (*required > *versionNumber(app.version, true) && (app.debugCode & 4) == 0)
        co_return finish(LoginResult::UpdateRequired);

    app.loginCode = login.LoginCode;
    app.userId = login.UserId;
    app.keycode = login.AppCode;
    const std::size_t dot = login.AppCode.find('.');
    app.customerNo = text::slice(dot == std::string::npos ? login.AppCode : login.AppCode.substr(dot + 1), 0, 16);
    settings.setInt("UserId", app.userId);
    settings.setString("AppKey", app.keycode);
    settings.setInt("MasterVolume", app.enabledSound ? 1 : 0);
    settings.setInt("SeVolume", app.seVolume);
    settings.setInt("BgmVolume", app.bgmVolume);
    if (!settings.save()) Log::warning("logininit: the settings could not be saved");
    auto player = std::make_shared<Player>(app.userId);
    player->init(login);
    ManagerObject::player = std::move(player);
}

Routine<> ConnectManager::InitUser(Events::CallPtr call) {
    const Value& code = call->parameter()[0];
    if (const std::string* link = code.tryAs<std::string>(); link && !link->empty()) {
        SendParam param = request(Command::LineLink);
        param.v = *link;
        const Reply reply = co_await exchangeRecord(param);
        LineLinkJson line;
        line.ResultCode = reply.GetIntFJ("ResultCode");
        line.ResultDetail = reply.has("ResultDetail") ? reply.GetIntFJ("ResultDetail") : 0;
        line.LineApp = reply.text("LineApp");
        line.ServerDate = reply.text("ServerDate");
        if (!line.LineApp.empty() && ManagerObject::player) {
            ManagerObject::player->init(line);
            // A link that named no usable character leaves a guest, who goes on as without a code.
            if (ManagerObject::player->utype == UserType::LINE) co_return co_await savecharadata(UserType::LINE);
        }
        Log::warning("InitUser: the link gave no character; going on without it");
    }
    if (ManagerObject::player && ManagerObject::player->utype == UserType::YZID)
        co_await savecharadata(UserType::YZID);
    else
        co_await resetcharadata();
}

Routine<> ConnectManager::CheckRuxTimer(Events::CallPtr call) {
    if (ruxTimerExpired && ruxTimerExpired()) {
        if (hideRuxTimer) hideRuxTimer();
        co_await resetcharadata();
        call->answer(true, false);
        co_return;
    }
    call->answer(true, true);
}

Routine<> ConnectManager::GetYzIdPass(Events::CallPtr call) {
    co_await showBusy();
    const Reply reply = co_await exchangeRecord(request(Command::AccountCode));
    call->answer(true, reply.text("YzidLoginCode"));
    co_await hideBusy();
}

}  // namespace Rux2App::Lib::Net

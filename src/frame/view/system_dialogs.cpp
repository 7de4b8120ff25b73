/*
 * Runs three dialogs that share one course: enabling clears what the last use left, init fills in
 * the content and stores the callback, and a button plays a sound and answers. The buttons move
 * the callback out of its member before calling it, so a second tap finds it empty and answers
 * nothing. Enabling has to come before init, or it would wipe what init has just set up.
 */
#include "frame/view/system_dialogs.h"

#include "engine/core/log.h"
#include "engine/engine.h"
#include "frame/manager_object.h"
#include "frame/view/web/mail_link.h"

namespace Rux2App::Title {
namespace {

/// The sound of a dialog's button.
constexpr int kCloseSound = 17;

// The sound service may not be there yet, and a dialog must still close without it.
void playClose() {
    if (ManagerObject::sound) ManagerObject::sound->playSe(kCloseSound);
}

/// Answers through the view service's wrapper, which hides the dialog first.
void answer(const View::DialogCallback& callback, int value) {
    if (callback) callback(value);
}

int intOr(const engine::Value& value, int fallback) {
    // A value of another type, such as text, gives the fallback and is not converted.
    if (const int* number = value.tryAs<int>()) return *number;
    return fallback;
}

}  // namespace

std::string alertText(const std::string& kind, int code) {
    struct Row {
        const char* kind;
        bool prefix;
        int code;
        const char* text;
    };
    static const Row rows[] = {
        {"minigame", true, 4, "Arcade is presently closed."},
        {"machicon", false, 1, "The Nuv ♥ Party is not being held at the moment."},
        {"machicon", false, 2, "Your My Nuv character has left the Nuv ♥ Party since you were inactive."},
        {"pointshop", false, 1, "現在イベントは開催していません。"},
        {"pointshop", false, 2, "これ以上アイテムを持てません。"},
        {"pointshop", false, 3, "イベントポイントが不足しています。"},
        {"town", false, 1, "ぬぶキュン♥パーティーのイベントは終了しました。\nホームに戻ります。"},
        {"town", false, 3, "コラボショップのイベントは終了しました。\nホームに戻ります。"},
        {"town", false, 5, "Your My Nuv character has left Town since you were inactive."},
    };
    // The first matching row wins. A prefix row takes any kind that begins with its word, so
    // "minigame2" with code 4 finds the arcade text, while "town" with code 2 matches no row and
    // comes out as "town:2".
    for (const Row& row : rows)
        if (row.code == code && (row.prefix ? kind.starts_with(row.kind) : kind == row.kind)) return row.text;
    return kind + ":" + std::to_string(code);
}

void TitleAlert::onEnable() {
    mresult_ = 0;
    if (title) title->setText("");
    if (message) message->setText("");
}

void TitleAlert::init(const engine::Values& parameter, View::DialogCallback callback) {
    const std::string kind = parameter[0].toString();
    const int code = parameter.size() >= 2 ? intOr(parameter[1], 0) : 0;
    mcallback_ = std::move(callback);
    if (title) title->setText("Error");
    if (message) message->setText(alertText(kind, code));
}

void TitleAlert::clickBack() {
    playClose();
    // The member is emptied before the call, so a callback that opens this dialog again can store
    // a new one without losing it.
    answer(std::exchange(mcallback_, {}), mresult_);
}

void SpriteViewBehaviour::onEnable() {
    if (!imageroot) return;
    for (engine::Node& child : imageroot->children()) child.destroy();
}

void SpriteViewBehaviour::init(const engine::Values& parameter, View::DialogCallback callback) {
    // Stored before the picture is checked, so that a dialog without a picture can still be closed
    // and answer its caller.
    mcallback_ = std::move(callback);
    const auto* picture = parameter[0].tryAs<PictureTemplate>();
    if (!imageroot || !picture || !*picture) {
        engine::Log::warning("SpriteViewBehaviour.init:no picture");
        return;
    }
    imageroot->addChild("picture", *picture);
}

void SpriteViewBehaviour::clickBack() {
    playClose();
    answer(std::exchange(mcallback_, {}), 0);
}

void OpenURLBehaviour::onEnable() {
    mindex_ = 0;
    // This placeholder starts with neither "http" nor "mailto", so OK on a dialog that was given
    // no address opens nothing.
    murl_ = "none";
}

void OpenURLBehaviour::init(const engine::Values& parameter, View::DialogCallback callback) {
    if (!parameter.empty()) murl_ = parameter[0].toString();
    if (parameter.size() >= 2) mindex_ = intOr(parameter[1], 0);
    // Logged before the index is corrected below, so the log shows the number that was asked for.
    ManagerObject::PutLog(fmt::format("openurl:{},{}", murl_, mindex_));
    mcallback_ = std::move(callback);
    if (UrlText) UrlText->setText(murl_);
    for (const auto& info : InfoTexts)
        if (info) info->setActive(false);
    // With three explanations the valid numbers are 0 to 2; 3 or -1 falls back to 0. The list may
    // also be empty, which the next line checks for itself.
    if (mindex_ < 0 || mindex_ >= int(InfoTexts.size())) mindex_ = 0;
    if (!InfoTexts.empty() && InfoTexts[std::size_t(mindex_)]) InfoTexts[std::size_t(mindex_)]->setActive(true);
}

void OpenURLBehaviour::clickCancel() {
    playClose();
    answer(std::exchange(mcallback_, {}), 0);
}

void OpenURLBehaviour::clickOkay() {
    playClose();
    // Only web and mail addresses leave the app; anything else is answered as if it had.
    if (murl_.starts_with("http"))
        engine().platform().system.openUrl(murl_);
    else if (murl_.starts_with("mailto"))
        engine().platform().system.openUrl(Lib::View::mailLink(murl_));
    answer(std::exchange(mcallback_, {}), 1);
}

}  // namespace Rux2App::Title

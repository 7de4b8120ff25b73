/*
 * Names the command texts that a sender hands to GameCall::create; the call keeps its text as a
 * string, returns it from method() and prints it when it is answered twice. The constants hold
 * text alone: none of them says which parameters its command takes or what its answer contains.
 */
#pragma once

#include "frame/namespaces.h"

namespace Rux2App::Lib::Model {

/// The command labels. Each is the name of the connector routine that serves it; senders may write the text itself.
struct CallLabel {
    // A pointer to a literal, which lasts as long as the program, so it may be kept without a
    // copy. Comparing it with method(), a std::string, compares the characters; == between two of
    // these pointers compares addresses.
    static constexpr const char* GET_INIT = "GetInit";
    static constexpr const char* INIT_USER = "InitUser";
    // A sender that writes "GetHomeInfo" itself makes a call with the same label as one that uses
    // this constant, so a text changed here must change there too; the compiler can't notice the
    // difference.
    static constexpr const char* GET_HOME_INFO = "GetHomeInfo";
    static constexpr const char* MOVE_PROFILE = "MoveProfile";
    static constexpr const char* GET_FRIEND_INFO = "GetFriendInfo";
    static constexpr const char* SEARCH_FRIEND = "SearchFriend";
    static constexpr const char* APPLY_FRIEND = "ApplyFriend";
    static constexpr const char* REPLY_FRIEND = "ReplyFriend";
    static constexpr const char* DELETE_FRIEND = "DeleteFriend";
    static constexpr const char* CHECK_RUX_TIMER = "CheckRuxTimer";
    static constexpr const char* VIEW_TOWN_EVENT = "ViewTownEvent";
    static constexpr const char* GET_SHOP_INFO = "GetShopInfo";
    static constexpr const char* BUY_SHOP_ITEM = "BuyShopItem";
    static constexpr const char* GET_ASSET_NAMES = "GetAssetNames";
    // Also the beginning of "GetSpriteAtlas", so a label has to be matched whole, not by its
    // prefix.
    static constexpr const char* GET_SPRITE = "GetSprite";
    static constexpr const char* GET_EVENT_FLAG = "GetEventFlag";
    static constexpr const char* GET_SPRITE_ATLAS = "GetSpriteAtlas";
    static constexpr const char* GET_ASSET_BUNDLE = "GetAssetBundle";
    static constexpr const char* GET_AVATAR_INFO = "GetAvatarInfo";
    static constexpr const char* UPDATE_TOWN_INFO = "UpdateTownInfo";
    static constexpr const char* GET_AVATAR_RESOURCE = "GetAvatarResource";
    static constexpr const char* GET_AUDIO_CLIP = "GetAudioClip";
    // The text can't be derived from the constant's name by rule: here the "D" after the digit
    // stays a capital.
    static constexpr const char* GET_TEXTURE_2D = "GetTexture2D";
    static constexpr const char* GET_TEXT_ASSET = "GetTextAsset";
    // Capitals count when labels are compared: "GetYzidPass" would be another label.
    static constexpr const char* GET_YZID_PASS = "GetYzIdPass";
    static constexpr const char* SEND_PROPOSE = "SendPropose";
    // Begins with the whole of "SendPropose", which is a command of its own.
    static constexpr const char* SEND_PROPOSE_RES = "SendProposeRes";
    static constexpr const char* ENTER_TOWN = "EnterTown";
    static constexpr const char* EXIT_TOWN = "ExitTown";
    static constexpr const char* PUT_STAMP = "PutStamp";
    static constexpr const char* GET_USER = "GetUser";
    static constexpr const char* GET_ROOM_INFO = "GetRoomInfo";
    static constexpr const char* GET_ROOM_RESULT = "GetRoomResult";
    static constexpr const char* GET_PROPOSE = "GetPropose";
    static constexpr const char* SEARCH_TREASURE = "SearchTreasure";
    static constexpr const char* GET_MINIGAME_INFO = "GetMinigameInfo";
    static constexpr const char* GET_FAMILY_TREE = "GetFamilyTree";
    static constexpr const char* GET_EVENT_REWARD = "GetEventReward";
    static constexpr const char* GET_MINIGAME_RESULT = "GetMinigameResult";
    static constexpr const char* GET_PROFILES = "GetProfiles";
    static constexpr const char* EXCHANGE_PROFILE = "ExchangeProfile";
    static constexpr const char* UPDATE_PROFILE = "UpdateProfile";
    static constexpr const char* DELETE_PROFILE = "DeleteProfile";
    // "BLE" keeps its capitals in the text, here and in the labels below that start with it;
    // "BleKekkon" would not be equal.
    static constexpr const char* BLE_KEKKON = "BLEKekkon";
    static constexpr const char* GET_ACHIEVES = "GetAchieves";
    static constexpr const char* BLE_SEND_GIFT = "BLESendGift";
    static constexpr const char* BLE_GET_TOY = "BLEGetToy";
    static constexpr const char* BLE_GET_CHARA = "BLEGetChara";
    static constexpr const char* PASS_IN = "PassIn";
    static constexpr const char* BLE_RETURN_TOY = "BLEReturnToy";
    static constexpr const char* RESET_TOY = "ResetToy";
    static constexpr const char* GET_PRESENTS = "GetPresents";
    static constexpr const char* SET_PAPA_MAMA = "SetPapaMama";
    static constexpr const char* SET_BPLACE = "SetBPlace";
    // Another label that is the start of a longer one, "SetAvatarParts".
    static constexpr const char* SET_AVATAR = "SetAvatar";
    static constexpr const char* SET_AVATAR_PARTS = "SetAvatarParts";
    static constexpr const char* SET_SOUND_VOLUME = "SetSoundVolume";
    static constexpr const char* DELETE_TOY = "DeleteToy";
    static constexpr const char* SAVE_RANDOM_CHARA = "SaveRandomChara";
    static constexpr const char* MOVE_TOWN = "MoveTown";
    static constexpr const char* VIEW_TOWN_PROFILE = "ViewTownProfile";
    static constexpr const char* RESET_TOWN = "ResetTown";
    static constexpr const char* SEND_LIKE = "SendLike";
    static constexpr const char* END_TUTORIAL = "EndTutorial";
    static constexpr const char* CANCEL_TUTORIAL = "CancelTutorial";
    static constexpr const char* READY_TOWN = "ReadyTown";
};

}  // namespace Rux2App::Lib::Model

#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Rux2App::Lib::Model {

/// The avatar's parts as a full user record carries them (hair before face, unlike the text form).
struct AvatarJson {
    int sex = 0;
    int body = 0;
    int hair = 0;
    int face = 0;
    int tops = 0;
    int bottoms = 0;

    bool operator==(const AvatarJson&) const = default;
};

/// The person behind the characters, dressed from part ids: sex × 1000 + group × 100 + index in the group.
class NuvAvatar {
public:
    static constexpr int ID_FEMALE = 1, ID_MALE = 2;

    /// The default avatar: female, body 1101, face 1201, hair 1301, tops 1401, bottoms 1508.
    explicit NuvAvatar(int id = 0) : mid_(id) {}

    int id() const { return mid_; }
    int sex() const { return msex_; }
    int hair() const { return mhair_; }
    int face() const { return mface_; }
    int body() const { return mbody_; }
    int tops() const { return mtops_; }
    int bottoms() const { return mbottoms_; }

    /// Sets the six parts, not the id.
    void init(const AvatarJson& data);
    /// Reads the text form "sex,body,face,hair,tops,bottoms"; throws `FormatError` on fewer items or a non-number,
    /// and then changes nothing.
    void init(std::string_view avatardata);
    /// The text form, such as "1,1101,1201,1301,1401,1508".
    std::string GetString() const;

    void setBottoms(int bottoms) { mbottoms_ = bottoms; }

private:
    int mid_;
    int msex_ = ID_FEMALE;
    int mhair_ = 1301;
    int mface_ = 1201;
    int mbody_ = 1101;
    int mtops_ = 1401;
    int mbottoms_ = 1508;
};

using NuvAvatarPtr = std::shared_ptr<NuvAvatar>;

}  // namespace Rux2App::Lib::Model

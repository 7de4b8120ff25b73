#pragma once

namespace Rux2App::MachiCon {

/// The steps of the event party's main sequence, by their places; a log shows the numbers. Their names are kept as
/// the steps were first named, spellings and all, so that a log reads the same as it always has.
enum class JOB_COUNT {
    FutagoCheck = 0,
    FutagoWait,
    MatchingStart,
    MatchingCountDown,
    MatchingWait,
    MatchingEnd,
    CharaEnter,
    CharaEnterStart,
    CharaEnterWait,
    Talk1Start,
    Talk1Wait,
    Talk1End,
    SoundanStart,
    SoundanAnim1,
    SoundanAnim2,
    SoundanAnim3,
    SoundanAnim4,
    SoundanAnim5,
    SoundanAnim6,
    SoundanAnim7,
    SoundanView,
    SoudanWait,
    SoundanAnim9,
    SounDanWait,
    SoundanEnd,
    AppealTimeStart,
    AppealTimeWait,
    AppealTimeEnd,
    KokuhakuReady,
    machiconJobCount260,
    KokuhakuStart,
    KokuhakuWait,
    KokuhakuEnd,
    machiconJobCount300,
    machiconJobCount310,
    machiconJobCount320,
    machiconJobCount330,
    machiconJobCount340,
    machiconJobCount350,
    machiconJobCount360,
    machiconJobCount370,
    machiconJobCount380,
};

}  // namespace Rux2App::MachiCon

/*
 * Draws a medal picture for each step of each challenge and packs them for the app. The challenges
 * are read while planning, so a bad file fails there, and the packaged function works from its own
 * copy of the list.
 */
#include <fmt/format.h>

#include <QFont>
#include <QImage>
#include <QPainter>

#include "content/builder/modules.h"
#include "content/builder/pictures.h"
#include "content/builder/source.h"

namespace content {
namespace {

struct Challenge {
    int id = 0;
    std::string icon;
    int steps = 0;
};

constexpr int kSide = 128;

std::vector<Challenge> readChallenges(const std::filesystem::path& file) {
    std::vector<Challenge> challenges;
    for (const Block& block : readBlocks(file)) {
        if (block.word(0) != "challenge") block.fail("expected 'challenge ID'");
        block.allowOnly({"icon", "steps"});
        Challenge challenge{block.wordNumber(1), block.text("icon"), block.number("steps")};
        // The lower bound also keeps medalOf away from a negative index.
        if (challenge.steps < 1 || challenge.steps > 9) block.fail("a challenge has one to nine steps");
        challenges.push_back(std::move(challenge));
    }
    return challenges;
}

/// Bronze, silver and gold, then the app's own colours for the steps beyond.
QColor medalOf(int step) {
    static const QColor medals[] = {QColor(0xffb184), QColor(0xdfe6ee), QColor(0xffd45e), QColor(0x7fdcb4),
                                    QColor(0x7cc8f5), QColor(0xb9a2f2), QColor(0xff8fb1)};
    // Seven colours serve up to nine steps, so step 8 gives index 7 % 7 = 0, bronze again, and
    // step 9 silver.
    return medals[(step - 1) % std::size(medals)];
}

QImage stepIcon(const Challenge& challenge, int step) {
    QImage picture(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x5b3a52), 7));
    painter.setBrush(medalOf(step));
    // The 7-pixel pen straddles the edge, so the outline reaches 3.5 pixels beyond the ellipse and
    // still fits inside the 6-pixel margin.
    painter.drawEllipse(QRectF(6, 6, kSide - 12, kSide - 12));
    QFont emoji("Noto Color Emoji");
    emoji.setPixelSize(64);
    painter.setFont(emoji);
    // The box is 120 high from y 4, so its centre is 64, the same as the disc's.
    painter.drawText(QRect(0, 4, kSide, kSide - 8), Qt::AlignCenter, QString::fromStdString(challenge.icon));
    painter.end();
    return picture.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

void planAchieveRewards(Plan& plan) {
    const auto file = plan.source("achieve/challenges.txt");
    plan.package("scenes_en/achieve/rewards", {file}, [challenges = readChallenges(file)] {
        engine::Package::Entries entries;
        for (const Challenge& challenge : challenges)
            for (int step = 1; step <= challenge.steps; ++step)
                entries.emplace(fmt::format("rewards.atlas/challenge{}_{}.png", challenge.id, step),
                                pngOf(stepIcon(challenge, step)));
        return entries;
    });
}

}  // namespace content

/*
 * Plans one PNG for each SVG found under the art folder, subfolders included. Finding the files
 * happens at planning; reading and rendering wait until the planned function runs.
 */
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

#include "content/builder/modules.h"
#include "content/builder/pictures.h"
#include "content/builder/source.h"

namespace content {

void planShippedArt(Plan& plan) {
    // content/art/NAME.svg ships as app/NAME.png, at the size the SVG gives
    const auto folder = plan.source("art");
    if (!std::filesystem::exists(folder)) return;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order, so sorting keeps the plan the same from run to run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        // Subfolders survive: icons/star.svg becomes app/icons/star.png.
        const std::string name = std::filesystem::relative(file, folder).replace_extension(".png").generic_string();
        plan.file("app/" + name, {file}, [file] {
            const std::string svg = readText(file);
            QSvgRenderer renderer(QByteArray::fromStdString(svg));
            if (!renderer.isValid()) throw SourceError(file, 1, "not an SVG picture this renderer can draw");
            QImage picture(renderer.defaultSize(), QImage::Format_ARGB32);
            // A new QImage holds undefined pixels, so it is cleared before drawing.
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter);
            painter.end();
            return pngOf(picture);
        });
    }
}

}  // namespace content

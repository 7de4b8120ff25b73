#include "content/builder/modules.h"
#include "content/builder/source.h"

namespace content {

void planFonts(Plan& plan) {
    // The app draws with the fonts the system provides; the package names them in the order they are tried, and
    // carries the licence note with them.
    const auto families = plan.source("fonts/families.json");
    const auto licence = plan.source("fonts/LICENSES.txt");
    plan.package("common/fonts", {families, licence}, [families, licence] {
        return engine::Package::Entries{{"families.json", engine::toBytes(readText(families))},
                                        {"LICENSES.txt", engine::toBytes(readText(licence))}};
    });
    plan.file("app/fonts/LICENSES.txt", {licence}, [licence] { return engine::toBytes(readText(licence)); });
}

}  // namespace content

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/untOfficeConvert.h"

#include "app/untConverters.h"

#include <fstream>
#include <iterator>

namespace pramik2 {

bool ConvertRtfThroughOffice(const std::string& rtfPath, const std::string& targetPath, std::string& error) {
    std::ifstream in(rtfPath, std::ios::binary);
    std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        error = "Nie można odczytać pliku " + rtfPath + ".";
        return false;
    }
    return ExportRtfThroughOffice(targetPath, std::move(rtf), error);
}

} // namespace pramik2

// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a rich-text file into a word processor's own document (.doc,
// .docx, .odt) through LibreOffice run without a window: the office route of
// the converter unit, for the translator window's "Eksportuj do Worda" and
// the "Dokument Word" save entry.
//
// Blocking: the conversion waits for the office program (a few seconds).
#pragma once

#include "app/untConverters.h" // OfficeConverterProgram

#include <string>

namespace pramik2 {

// Converts rtfPath into targetPath, whose extension names the format
// ("doc", "docx", "odt", "html"). The office program runs with a private,
// throw-away profile so that a user's running copy is neither disturbed nor
// needed. False with a reason in error (Polish, for the user).
bool ConvertRtfThroughOffice(const std::string& rtfPath, const std::string& targetPath, std::string& error);

} // namespace pramik2

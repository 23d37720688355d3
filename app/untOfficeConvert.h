// SPDX-License-Identifier: GPL-3.0-or-later
// Turning a rich-text file into a word processor's own document (.doc,
// .docx, .odt) through LibreOffice run without a window. The one place the
// translator window asks for such a conversion ("Eksportuj do Worda", the
// "Dokument Word" save entry); when the office converter route of the
// converter unit takes this over, only this file changes.
//
// Blocking: the conversion waits for the office program (a few seconds).
#pragma once

#include <string>

namespace pramik2 {

// The office program that converts (a full path), or empty when none is installed.
std::string OfficeConverterProgram();

// Converts rtfPath into targetPath, whose extension names the format
// ("doc", "docx", "odt", "pdf"). The office program runs with a private,
// throw-away profile so that a user's running copy is neither disturbed nor
// needed. False with a reason in error (Polish, for the user).
bool ConvertRtfThroughOffice(const std::string& rtfPath, const std::string& targetPath, std::string& error);

} // namespace pramik2

// SPDX-License-Identifier: GPL-3.0-or-later
// The kind of text a paragraph is: whether it is about software.
//
// Help pages, manuals and program messages use words in their computing
// senses (kliknąć is щёлкнуть, komórka of a sheet is ячейка, konto is
// учётная запись) and address the reader in their own register: Polish help
// with the second person singular (Kliknij, Możesz), Russian help with the
// polite plural (Нажмите, Вы можете). Such a paragraph is software text when
// the user has chosen the computing text kind, or, when the kind is chosen
// automatically or only the general kind is chosen, when its own words say
// so: a verb of clicking, a button, a menu, a file, a cursor, or two weaker
// signs together (a window and a document, a cell and a column), or one in
// a short line that is no sentence (Nazwa strumienia, Nowa sesja), or a
// Russian paragraph that opens with the verb of a description and no subject
// (Возвращает значение…). A paragraph of another chosen kind never is.
#pragma once

#include <string_view>

namespace pramik2 {

class TKontekstTlumaczenia;

// The subject code of computing (the text kind "informatyka").
inline constexpr int kSubjectComputing = 19;
// The subject of the reviewed senses of software text (data/senses
// computing-*.tsv), which carry computing too. A paragraph found to be about
// software by its words takes these alone: the glossary's computing senses
// (aplikacja: прикладное ПО) wait for the user's choice of the text kind.
inline constexpr int kSubjectSoftwareText = 60;

// text: one paragraph in engine form, in the context's source language.
bool IsSoftwareText(std::string_view text, const TKontekstTlumaczenia& context);

// Whether a Russian paragraph (engine form) gives instructions in a row: a
// plural imperative in two of its sentences or more, as a recipe or the
// steps of a task do (Достаньте мясо. Посолите, поперчите.). A sentence on
// its own is never one: it is said to someone.
bool IsInstructionText(std::string_view text, const TKontekstTlumaczenia& context);

} // namespace pramik2

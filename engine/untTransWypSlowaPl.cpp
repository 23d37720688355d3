// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/untTransWypSlowoPl.h"

namespace pramik2 {

// ---- group ----

bool TWypGrupaPl::AfterPreposition() const {
    if (!Owner) return false;
    const TCustomWypSlowo* before = First() >= 1 ? Owner->GetWord(First() - 1) : Owner->DefaultWord();
    return before && before->WordClass == kClassPreposition;
}

bool TWypGrupaPl::CanBeSubject() const {
    switch (GroupType) {
    case 6:
    case 9:
    case 10:
    case 15:
    case 31:
    case 32:
    case 34:
    case 35:
    case 36: return true;
    default: return false;
    }
}

// ---- list ----

TWypSlowaPl::TWypSlowaPl(TCustomWypowiedzenie* utterance, TKontekstTlumaczenia* context)
    : TCustomWypSlowa(utterance, context) {}

void TWypSlowaPl::PutWord(int, std::unique_ptr<TCustomWypSlowo>) {
    // Keeping a pointer to a word the list does not own would leave it
    // dangling once the argument is freed, so the list stays as it is.
}

TCustomWypGrupa* TWypSlowaPl::GetGroup(int g) const {
    if (g < 0 || g >= GroupCount()) return DefaultGroup();
    return TCustomWypSlowa::GetGroup(g);
}

void TWypSlowaPl::PutGroup(int, std::unique_ptr<TCustomWypGrupa>) {}

std::unique_ptr<TCustomWypSlowo> TWypSlowaPl::NewWord() {
    return std::make_unique<TWypSlowoPl>(this);
}

std::unique_ptr<TCustomWypGrupa> TWypSlowaPl::NewGroup() {
    return std::make_unique<TWypGrupaPl>(this);
}

TWypSlowoPl* TWypSlowaPl::Word(int i) const {
    return dynamic_cast<TWypSlowoPl*>(GetWord(i));
}

TWypGrupaPl* TWypSlowaPl::Group(int g) const {
    return dynamic_cast<TWypGrupaPl*>(GetGroup(g));
}

} // namespace pramik2

// SPDX-License-Identifier: GPL-3.0-or-later
// The pair's utterance: the pass list, the transfer driver, generation of the
// target words, the finish phase and the written text.
#include "engine/untTransWypowiedzeniePl.h"

#include "engine/rules/RuleCategories.h"
#include "engine/untTransKontekst.h"
#include "engine/untTransWypowiedzenia.h"
#include "foundation/Languages.h"

#include <array>
#include <cassert>

namespace pramik2 {

namespace {

using P = TWypowiedzeniePl;
// Short aliases for the three source filters, so each row of the transfer table names its filter
// in a few characters. Both lets ShouldRun go on to the target test; the other two decide on the
// source language alone.
constexpr auto Both = TZrodloKroku::Both;
// Rows marked Pol pass ShouldRun only when SourceLang() is Polish, after the mode and
// software-text tests have passed.
constexpr auto Pol = TZrodloKroku::PolishSource;
// Rows marked Rus pass only when SourceLang() is Russian. As with Pol, the source test is the last
// test such a row faces in ShouldRun.
constexpr auto Rus = TZrodloKroku::RussianSource;

// Builds a row with no word pass and NonContextual false, so the row is skipped whenever
// TranslationMode() is 5, 6 or 7. Rows that need a word pass or must run in every mode are written
// as TKrokTransferu literals instead, as for steps 1, 4 and 93. The table runs in array order, not
// sorted by number, so a new row must sit where it is meant to run. Rows sharing a number, such as
// the eight rows of step 5, form one group for RunStepGroup. A pass named in two rows, such as
// MarkVerbValency at 40 and 46, runs each time its row passes ShouldRun.
constexpr TKrokTransferu Step(int n, std::string_view name, TZrodloKroku runs, void (P::*pass)()) {
    return {n, name, runs, pass, nullptr, false};
}

// The steps whose numbers are missing have no effect for this pair and are
// not built. Steps 1 and 93 run in every translation mode; the non-contextual
// modes skip all the others.
// Not constexpr: the passes are members of the families, base classes of
// the utterance (see kGenerationSteps).
const std::array kSteps{
    TKrokTransferu{1, "SetParticipleSets", Both, &P::SetParticipleSets, nullptr, true},
    Step(2, "SplitContractedPronouns", Pol, &P::SplitContractedPronouns),
    Step(3, "RetryCapitalisedUnknownWords", Both, &P::RetryCapitalisedUnknownWords),
    Step(3, "ReadHelpWordForms", Pol, &P::ReadHelpWordForms).IntoRussian().OnSoftwareText(),
    TKrokTransferu{4, "ChooseWordMeaning", Both, nullptr, &P::ChooseWordMeaning, false},
    Step(5, "PreparePolishSource", Pol, &P::PreparePolishSource),
    Step(5, "RestoreRussianDroppedChto", Rus, &P::RestoreRussianDroppedChto).IntoPolish(),
    Step(5, "PrepareRussianSource", Rus, &P::PrepareRussianSource),
    Step(5, "ReadRussianShortFormsAsParticiples", Rus, &P::ReadRussianShortFormsAsParticiples),
    Step(5, "ChooseRussianRelativeAfterTo", Rus, &P::ChooseRussianRelativeAfterTo),
    Step(5, "ChooseRussianWhatAfterKnowing", Rus, &P::ChooseRussianWhatAfterKnowing),
    Step(5, "InvertRussianApproximateCounts", Rus, &P::InvertRussianApproximateCounts),
    Step(5, "ReadPolishIluAsIle", Pol, &P::ReadPolishIluAsIle).IntoRussian(),
    Step(6, "JoinMultiwordEntries", Both, &P::JoinMultiwordEntries),
    Step(7, "DeriveOwyAdjectives", Pol, &P::DeriveOwyAdjectives),
    Step(8, "DeriveSuffixAdjectives", Both, &P::DeriveSuffixAdjectives),
    Step(9, "DeriveOscNouns", Both, &P::DeriveOscNouns),
    Step(10, "DeriveComparatives", Both, &P::DeriveComparatives),
    Step(11, "DeriveAdverbs", Both, &P::DeriveAdverbs),
    Step(12, "DeriveDiminutives", Both, &P::DeriveDiminutives),
    Step(13, "KeepRussianReadingsAfterPreposition", Rus, &P::KeepRussianReadingsAfterPreposition),
    Step(13, "SetCaseReadings", Both, &P::SetCaseReadings),
    Step(13, "ReadRussianFormulasAsSubjects", Rus, &P::ReadRussianFormulasAsSubjects)
        .IntoPolish()
        .OnSoftwareText(),
    Step(14, "ResolveSalutationDrogi", Both, &P::ResolveSalutationDrogi),
    Step(14, "ReadRussianTermAdjectivesAsNouns", Rus, &P::ReadRussianTermAdjectivesAsNouns),
    Step(15, "PreferAdjectiveBeforeNoun", Both, &P::PreferAdjectiveBeforeNoun),
    Step(15, "ReadPolishParticiplesOverNouns", Pol, &P::ReadPolishParticiplesOverNouns).IntoRussian(),
    Step(16, "AttachConditionalParticle", Pol, &P::AttachConditionalParticle),
    Step(17, "SplitMobilePersonEndings", Pol, &P::SplitMobilePersonEndings),
    Step(18, "MarkSemanticClasses", Both, &P::MarkSemanticClasses),
    Step(19, "MarkImpersonalPredicatives", Both, &P::MarkImpersonalPredicatives),
    Step(20, "AttachSieToVerb", Both, &P::AttachSieToVerb),
    Step(21, "PreferDeterminerOverParticle", Both, &P::PreferDeterminerOverParticle),
    Step(21, "BuildPhraseGroups", Both, &P::BuildPhraseGroups),
    Step(22, "ResolveRussianHomographs", Rus, &P::ResolveRussianHomographs),
    Step(22, "SupplyRussianGoingAfterNado", Rus, &P::SupplyRussianGoingAfterNado),
    Step(22, "ResolvePolishHomographs", Pol, &P::ResolvePolishHomographs),
    Step(23, "ApplyPrepositionGovernment", Both, &P::ApplyPrepositionGovernment),
    Step(24, "AgreeNumeralsTwoToFour", Both, &P::AgreeNumeralsTwoToFour),
    Step(26, "MarkTimeAgoPhrases", Both, &P::MarkTimeAgoPhrases),
    Step(27, "JoinAdjectiveNounTerms", Both, &P::JoinAdjectiveNounTerms),
    Step(28, "DropRussianReadingsByNeighbour", Both, &P::DropRussianReadingsByNeighbour),
    Step(28, "DemoteReadingsByGroupNeighbour", Both, &P::DemoteReadingsByGroupNeighbour),
    Step(29, "MarkClauseBoundaries", Both, &P::MarkClauseBoundaries),
    Step(29, "MarkVerblessRussianClauses", Rus, &P::MarkVerblessRussianClauses),
    Step(30, "RetagNounGroups", Both, &P::RetagNounGroups),
    Step(31, "MarkDiscontinuousNounGroups", Both, &P::MarkDiscontinuousNounGroups),
    Step(32, "ResolvePrepositionZa", Both, &P::ResolvePrepositionZa),
    Step(33, "SetPronounPositions", Both, &P::SetPronounPositions),
    Step(33, "TakeRussianPartitiveGenitive", Rus, &P::TakeRussianPartitiveGenitive).IntoPolish(),
    Step(34, "AgreeCoordinatedGroups", Both, &P::AgreeCoordinatedGroups),
    Step(35, "TranslatePolishWantingMood", Pol, &P::TranslatePolishWantingMood).IntoRussian(),
    Step(35, "AttachReflexiveToModalVerb", Pol, &P::AttachReflexiveToModalVerb),
    Step(36, "TranslateRussianDolzen", Rus, &P::TranslateRussianDolzen),
    Step(37, "AssignClauseRoles", Both, &P::AssignClauseRoles),
    Step(38, "TranslateRussianConditional", Rus, &P::TranslateRussianConditional),
    Step(39, "MarkImpersonalNalezy", Both, &P::MarkImpersonalNalezy),
    Step(39, "MarkRussianSleduetObjects", Rus, &P::MarkRussianSleduetObjects),
    Step(39, "MarkRussianNadoObjects", Rus, &P::MarkRussianNadoObjects),
    Step(40, "MarkVerbValency", Both, &P::MarkVerbValency),
    Step(41, "ResolveSubjectObjectOrder", Both, &P::ResolveSubjectObjectOrder),
    Step(41, "TakeRussianDescriptionObjects", Rus, &P::TakeRussianDescriptionObjects),
    Step(41, "TakeRussianAnimateObjectsAfterPlace", Rus, &P::TakeRussianAnimateObjectsAfterPlace),
    Step(42, "ResolveNegationAndParticles", Both, &P::ResolveNegationAndParticles),
    Step(43, "MarkNegationScope", Both, &P::MarkNegationScope),
    Step(43, "ExtendNegationIntoInfinitives", Both, &P::ExtendNegationIntoInfinitives),
    Step(44, "ResolveToCiAniHomographs", Pol, &P::ResolveToCiAniHomographs),
    Step(45, "MarkRepeatedNounGroups", Both, &P::MarkRepeatedNounGroups),
    Step(46, "MarkVerbValency", Both, &P::MarkVerbValency),
    Step(47, "SetVerbPersonAndMood", Both, &P::SetVerbPersonAndMood),
    Step(48, "TranslateRussianPossession", Rus, &P::TranslateRussianPossession),
    Step(48, "TranslateRussianAge", Rus, &P::TranslateRussianAge),
    Step(48, "TranslateRussianHowManyOwned", Rus, &P::TranslateRussianHowManyOwned),
    Step(48, "TranslateRussianAgeWithoutYears", Rus, &P::TranslateRussianAgeWithoutYears),
    Step(48, "TranslateRussianAgeQuestion", Rus, &P::TranslateRussianAgeQuestion),
    Step(48, "TranslateRussianAgeAtWhich", Rus, &P::TranslateRussianAgeAtWhich),
    Step(48, "TranslateRussianExistentialNet", Rus, &P::TranslateRussianExistentialNet),
    Step(48, "TranslateRussianNegatedNi", Rus, &P::TranslateRussianNegatedNi),
    Step(48, "TranslateRussianPersonAffected", Rus, &P::TranslateRussianPersonAffected),
    Step(49, "TranslateRussianInstrumentalAgent", Rus, &P::TranslateRussianInstrumentalAgent),
    Step(50, "BuildPassiveVoice", Pol, &P::BuildPassiveVoice),
    Step(51, "TranslateProszeO", Pol, &P::TranslateProszeO),
    Step(51, "ResolvePanPaniPanstwo", Both, &P::ResolvePanPaniPanstwo),
    Step(51, "TranslateNiechPan", Pol, &P::TranslateNiechPan).IntoRussian(),
    Step(52, "SetClauseGroupCases", Both, &P::SetClauseGroupCases),
    Step(53, "MarkCopulaPredicates", Both, &P::MarkCopulaPredicates),
    Step(54, "AgreeCopulaComplements", Both, &P::AgreeCopulaComplements),
    // The rewriting of the copula reads the marks set above.
    Step(54, "MarkRussianShortPredicates", Pol, &P::MarkRussianShortPredicates).IntoRussian(),
    Step(54, "ChooseRussianAspectOfLiking", Pol, &P::ChooseRussianAspectOfLiking).IntoRussian(),
    Step(54, "ChooseRussianGladness", Pol, &P::ChooseRussianGladness).IntoRussian(),
    Step(54, "ChooseRussianLearningVerb", Pol, &P::ChooseRussianLearningVerb).IntoRussian(),
    Step(54, "SayRussianRain", Pol, &P::SayRussianRain).IntoRussian(),
    Step(54, "TranslatePolishStatesAsPast", Pol, &P::TranslatePolishStatesAsPast).IntoRussian(),
    Step(54, "TranslateCopulaIntoRussian", Pol, &P::TranslateCopulaIntoRussian).IntoRussian(),
    Step(54, "RenderRussianEventPassive", Rus, &P::RenderRussianEventPassive).IntoPolish(),
    Step(54, "InsertCopulaAfterGdzie", Rus, &P::InsertCopulaAfterGdzie).IntoPolish(),
    Step(54, "InsertCopulaInRussianQuestions", Rus, &P::InsertCopulaInRussianQuestions).IntoPolish(),
    Step(54, "InsertPolishCopula", Rus, &P::InsertPolishCopula).IntoPolish(),
    Step(54, "InsertCopulaBeforePredicativeAdverb", Rus, &P::InsertCopulaBeforePredicativeAdverb)
        .IntoPolish(),
    Step(54, "RenderRussianDash", Rus, &P::RenderRussianDash).IntoPolish(),
    Step(54, "AgreeRussianDepictiveAdjectives", Rus, &P::AgreeRussianDepictiveAdjectives).IntoPolish(),
    Step(54, "AgreeRussianLinkingComplements", Rus, &P::AgreeRussianLinkingComplements).IntoPolish(),
    Step(54, "TranslateRussianAgreeingSpeaker", Rus, &P::TranslateRussianAgreeingSpeaker).IntoPolish(),
    Step(55, "ChooseMeaningsByGroupCase", Both, &P::ChooseMeaningsByGroupCase),
    Step(56, "TranslatePolishModalMiec", Pol, &P::TranslatePolishModalMiec).IntoRussian(),
    Step(56, "TranslatePolishComparatives", Pol, &P::TranslatePolishComparatives).IntoRussian(),
    Step(56, "TranslatePolishPossession", Pol, &P::TranslatePolishPossession),
    Step(56, "TranslatePolishNeed", Pol, &P::TranslatePolishNeed).IntoRussian(),
    Step(56, "TranslatePolishMiecOchote", Pol, &P::TranslatePolishMiecOchote).IntoRussian(),
    Step(56, "TranslatePolishNameWithMiec", Pol, &P::TranslatePolishNameWithMiec).IntoRussian(),
    Step(56, "PlaceRussianNegativePronouns", Pol, &P::PlaceRussianNegativePronouns).IntoRussian(),
    Step(56, "PlaceRussianAlreadyBeforeVerb", Pol, &P::PlaceRussianAlreadyBeforeVerb).IntoRussian(),
    Step(57, "MarkQuestions", Both, &P::MarkQuestions),
    Step(58, "TranslateRussianNado", Rus, &P::TranslateRussianNado),
    Step(58, "TranslateRussianNadoWithTense", Rus, &P::TranslateRussianNadoWithTense),
    Step(58, "TranslateRussianLikingToDo", Rus, &P::TranslateRussianLikingToDo),
    Step(58, "TranslateRussianAbleInFuture", Rus, &P::TranslateRussianAbleInFuture),
    Step(58, "TranslateRussianOpeningHours", Rus, &P::TranslateRussianOpeningHours),
    Step(58, "TranslateRussianTired", Rus, &P::TranslateRussianTired),
    Step(58, "TranslateRussianAskingLeave", Rus, &P::TranslateRussianAskingLeave),
    Step(58, "TranslateRussianAgeReached", Rus, &P::TranslateRussianAgeReached),
    Step(63, "MarkImpersonalPredicatives", Both, &P::MarkImpersonalPredicatives),
    Step(64, "AddressHelpReaderInPolish", Rus, &P::AddressHelpReaderInPolish).IntoPolish().OnSoftwareText(),
    Step(64, "QuoteLabels", Pol, &P::QuoteLabels).IntoRussian().OnSoftwareText(),
    Step(64, "QuotePolishActionLabels", Pol, &P::QuotePolishActionLabels).IntoRussian().OnSoftwareText(),
    Step(64, "AddressHelpReader", Both, &P::AddressHelpReader),
    Step(67, "PreparePolishClausesForSubjects", Pol, &P::PreparePolishClausesForSubjects).IntoRussian(),
    Step(67, "InsertDroppedSubjectPronouns", Both, &P::InsertDroppedSubjectPronouns),
    // Words whose equivalent a neighbour or the form decides, before the
    // templates of the collocation dictionary.
    Step(68, "ChooseBecomeOrRemain", Pol, &P::ChooseBecomeOrRemain),
    Step(68, "ChooseCountedPersons", Pol, &P::ChooseCountedPersons),
    Step(68, "ChooseBeingRight", Pol, &P::ChooseBeingRight),
    Step(68, "ChooseEquivalentsByNeighbours", Pol, &P::ChooseEquivalentsByNeighbours),
    Step(68, "ChooseHelpSensesByNeighbours", Pol, &P::ChooseHelpSensesByNeighbours)
        .IntoRussian()
        .OnSoftwareText(),
    Step(68, "ChooseRussianVerbsOfParticiples", Pol, &P::ChooseRussianVerbsOfParticiples).IntoRussian(),
    Step(68, "ChooseRussianEquivalentsByForm", Rus, &P::ChooseRussianEquivalentsByForm),
    Step(68, "ChooseImpersonalBecome", Rus, &P::ChooseImpersonalBecome),
    Step(68, "ChooseRussianTimePhrases", Both, &P::ChooseRussianTimePhrases),
    Step(68, "TranslatePolishHourQuestions", Pol, &P::TranslatePolishHourQuestions).IntoRussian(),
    Step(68, "ChooseRussianVerbsByObject", Both, &P::ChooseRussianVerbsByObject),
    Step(68, "ChooseRussianEverydayWords", Rus, &P::ChooseRussianEverydayWords).IntoPolish(),
    Step(68, "ChooseWishesForOccasions", Rus, &P::ChooseWishesForOccasions).IntoPolish(),
    Step(68, "ChooseCongratulationForWishes", Pol, &P::ChooseCongratulationForWishes).IntoRussian(),
    Step(68, "MatchCollocationTemplates", Both, &P::MatchCollocationTemplates),
    // Polish constructions Russian builds otherwise
    Step(69, "TranslatePolishSourceConstructions", Pol, &P::TranslatePolishSourceConstructions).IntoRussian(),
    Step(69, "TranslatePolishAgeReached", Pol, &P::TranslatePolishAgeReached).IntoRussian(),
    Step(69, "TranslatePolishCountedMen", Pol, &P::TranslatePolishCountedMen).IntoRussian(),
    Step(69, "AgreeRussianVerbWithCountedBeings", Pol, &P::AgreeRussianVerbWithCountedBeings).IntoRussian(),
    Step(69, "TranslatePolishPlannedMotion", Pol, &P::TranslatePolishPlannedMotion).IntoRussian(),
    Step(69, "TranslatePolishTasteOfThings", Pol, &P::TranslatePolishTasteOfThings).IntoRussian(),
    Step(69, "TranslatePolishDegrees", Pol, &P::TranslatePolishDegrees).IntoRussian(),
    Step(69, "TranslatePolishPlacesWithNa", Pol, &P::TranslatePolishPlacesWithNa).IntoRussian(),
    Step(69, "TranslateSubjectOfSchoolWork", Pol, &P::TranslateSubjectOfSchoolWork).IntoRussian(),
    Step(69, "TranslatePolishObokAlone", Pol, &P::TranslatePolishObokAlone).IntoRussian(),
    Step(69, "TranslatePolishOffSurfaces", Pol, &P::TranslatePolishOffSurfaces).IntoRussian(),
    Step(69, "TranslatePolishWaysTo", Pol, &P::TranslatePolishWaysTo).IntoRussian(),
    Step(69, "TranslatePolishSomeAndOthers", Pol, &P::TranslatePolishSomeAndOthers).IntoRussian(),
    Step(69, "TranslatePolishConnectives", Pol, &P::TranslatePolishConnectives).IntoRussian(),
    Step(69, "TranslatePolishTimeSpans", Pol, &P::TranslatePolishTimeSpans).IntoRussian(),
    Step(69, "TranslatePolishCausesWithPrzez", Pol, &P::TranslatePolishCausesWithPrzez).IntoRussian(),
    Step(69, "TranslatePolishIntervalsAndDifferences", Pol, &P::TranslatePolishIntervalsAndDifferences)
        .IntoRussian(),
    Step(69, "TranslatePolishAfterActionPo", Pol, &P::TranslatePolishAfterActionPo).IntoRussian(),
    Step(69, "NarrowThingAfterAni", Pol, &P::NarrowThingAfterAni).IntoRussian(),
    Step(69, "TranslatePolishCollectiveNumerals", Pol, &P::TranslatePolishCollectiveNumerals).IntoRussian(),
    Step(69, "ReadPolishObliqueCardinals", Pol, &P::ReadPolishObliqueCardinals).IntoRussian(),
    Step(69, "KeepGenitiveSingularGroups", Pol, &P::KeepGenitiveSingularGroups).IntoRussian(),
    Step(69, "ApplyPairLexicalRules", Both, &P::ApplyPairLexicalRules),
    Step(71, "ResolvePrzez", Both, &P::ResolvePrzez),
    Step(72, "SetImpersonalComplements", Both, &P::SetImpersonalComplements),
    Step(72, "TranslatePolishCallsToPlaces", Pol, &P::TranslatePolishCallsToPlaces).IntoRussian(),
    Step(73, "FilterThirdPersonPronounMeanings", Both, &P::FilterThirdPersonPronounMeanings),
    Step(73, "AgreePolishPronounsWithAntecedent", Pol, &P::AgreePolishPronounsWithAntecedent).IntoRussian(),
    Step(74, "FixRussianVseAndGodu", Rus, &P::FixRussianVseAndGodu),
    Step(74, "TranslateRussianDegreeWords", Rus, &P::TranslateRussianDegreeWords),
    Step(74, "TranslateRussianNeedOfThing", Rus, &P::TranslateRussianNeedOfThing),
    Step(75, "TranslateRussianClockTime", Rus, &P::TranslateRussianClockTime).IntoPolish(),
    Step(75, "TranslateClockTime", Both, &P::TranslateClockTime),
    Step(75, "WriteRussianCompoundOrdinals", Pol, &P::WriteRussianCompoundOrdinals).IntoRussian(),
    Step(78, "MoveAdjectiveBeforeNoun", Both, &P::MoveAdjectiveBeforeNoun),
    Step(78, "PlaceClassifyingAdjectivesAfterNoun", Rus, &P::PlaceClassifyingAdjectivesAfterNoun)
        .IntoPolish(),
    Step(78, "ReadRussianIndeclinableAttributes", Rus, &P::ReadRussianIndeclinableAttributes).IntoPolish(),
    Step(79, "AssignTargetCases", Both, &P::AssignTargetCases),
    Step(80, "AgreeKtoryWithAntecedent", Both, &P::AgreeKtoryWithAntecedent),
    Step(80, "AgreeRussianVerbWithSkolko", Pol, &P::AgreeRussianVerbWithSkolko).IntoRussian(),
    Step(80, "PutRussianPredicateAdjectivesInInstrumental", Pol,
         &P::PutRussianPredicateAdjectivesInInstrumental)
        .IntoRussian(),
    Step(80, "PutRussianAdjectivesAfterSeemingInInstrumental", Pol,
         &P::PutRussianAdjectivesAfterSeemingInInstrumental)
        .IntoRussian(),
    Step(80, "AgreeJoinedPredicatesWithTargetSubject", Both, &P::AgreeJoinedPredicatesWithTargetSubject),
    Step(80, "PutRussianPlaceOfPuttingInAccusative", Pol, &P::PutRussianPlaceOfPuttingInAccusative)
        .IntoRussian(),
    Step(80, "AgreeRussianTakenForWithSubject", Pol, &P::AgreeRussianTakenForWithSubject).IntoRussian(),
    Step(80, "RenderRussianInvertedCopula", Pol, &P::RenderRussianInvertedCopula).IntoRussian(),
    Step(86, "AgreeReflexivesWithSubject", Both, &P::AgreeReflexivesWithSubject),
    Step(86, "AgreeRussianReflexiveAfterPreposition", Rus, &P::AgreeRussianReflexiveAfterPreposition),
    Step(86, "TranslatePolishReflexiveForms", Pol, &P::TranslatePolishReflexiveForms).IntoRussian(),
    Step(86, "AgreePolishSamWithSubject", Pol, &P::AgreePolishSamWithSubject),
    Step(88, "JoinFixedTerms", Both, &P::JoinFixedTerms),
    Step(90, "ApplyFinalLexicalRules", Both, &P::ApplyFinalLexicalRules),
    Step(90, "KeepPolishDoBeforeLandmarks", Pol, &P::KeepPolishDoBeforeLandmarks).IntoRussian(),
    Step(90, "SetOffRussianParentheticalWords", Pol, &P::SetOffRussianParentheticalWords).IntoRussian(),
    Step(90, "DropZeAfterOfCourse", Pol, &P::DropZeAfterOfCourse).IntoRussian(),
    Step(90, "DeclineRussianManyInObliqueCases", Pol, &P::DeclineRussianManyInObliqueCases).IntoRussian(),
    Step(90, "KeepRussianPluralHeadwordsPlural", Rus, &P::KeepRussianPluralHeadwordsPlural).IntoPolish(),
    // Labels before the label rules below read them.
    Step(90, "QuoteLabels", Rus, &P::QuoteLabels).IntoPolish().OnSoftwareText(),
    Step(90, "MarkInstructionsToNoOne", Both, &P::MarkInstructionsToNoOne),
    Step(90, "NamePolishLabelsAsRussianNouns", Pol, &P::NamePolishLabelsAsRussianNouns).IntoRussian(),
    Step(90, "ExtendPolishLabelQuotes", Pol, &P::ExtendPolishLabelQuotes).IntoRussian().OnSoftwareText(),
    // the Russian forms of address
    Step(90, "RenderRussianRequests", Rus, &P::RenderRussianRequests),
    Step(90, "InsertPoliteSubject", Rus, &P::InsertPoliteSubject),
    Step(90, "ApplyPronounSettings", Rus, &P::ApplyPronounSettings),
    Step(90, "AgreeRussianPronounsWithAntecedent", Rus, &P::AgreeRussianPronounsWithAntecedent).IntoPolish(),
    Step(90, "AgreeRussianPossessivesWithAntecedent", Rus, &P::AgreeRussianPossessivesWithAntecedent)
        .IntoPolish(),
    Step(90, "ReadRussianPossessivesAsObjects", Rus, &P::ReadRussianPossessivesAsObjects).IntoPolish(),
    Step(90, "AgreeVerbWithPoliteSubject", Rus, &P::AgreeVerbWithPoliteSubject),
    Step(90, "PlacePoliteSubjectAfterVerb", Rus, &P::PlacePoliteSubjectAfterVerb),
    Step(90, "RenderNameAndPatronymicAddress", Rus, &P::RenderNameAndPatronymicAddress),
    Step(90, "AskVerblessPoliteQuestions", Rus, &P::AskVerblessPoliteQuestions),
    Step(90, "PlacePoliteSubjectAfterCopula", Rus, &P::PlacePoliteSubjectAfterCopula),
    Step(90, "TranslateRussianPoliteQuestions", Rus, &P::TranslateRussianPoliteQuestions).IntoPolish(),
    Step(90, "AskThirdPersonQuestionsWithCzy", Rus, &P::AskThirdPersonQuestionsWithCzy).IntoPolish(),
    Step(90, "TranslateRussianActionBefore", Rus, &P::TranslateRussianActionBefore).IntoPolish(),
    Step(90, "MarkRussianAdverbialForms", Rus, &P::MarkRussianAdverbialForms),
    Step(90, "ParticleLiToCzy", Rus, &P::ParticleLiToCzy),
    Step(90, "OpenRussianLiQuestionsWithCzy", Rus, &P::OpenRussianLiQuestionsWithCzy).IntoPolish(),
    Step(90, "TranslateRussianDativeInfinitive", Rus, &P::TranslateRussianDativeInfinitive).IntoPolish(),
    Step(90, "MarkInfinitiveAfterPredlagat", Rus, &P::MarkInfinitiveAfterPredlagat),
    Step(90, "RenderRussianReportedRequests", Rus, &P::RenderRussianReportedRequests).IntoPolish(),
    // Russian numerals, quantifiers and the texts of software
    Step(90, "TranslateRussianQuantityLimits", Rus, &P::TranslateRussianQuantityLimits).IntoPolish(),
    Step(90, "CountRussianPeopleAsOsoby", Rus, &P::CountRussianPeopleAsOsoby).IntoPolish(),
    Step(90, "AgreeNounsWithRussianQuantifiers", Rus, &P::AgreeNounsWithRussianQuantifiers).IntoPolish(),
    Step(90, "TranslateRussianShortfall", Rus, &P::TranslateRussianShortfall).IntoPolish(),
    Step(90, "AgreeNumeralsEndingInOne", Rus, &P::AgreeNumeralsEndingInOne),
    Step(90, "AgreeCompoundNumeralsWithMen", Rus, &P::AgreeCompoundNumeralsWithMen),
    Step(90, "AgreeVerbsWithCountedSubjects", Rus, &P::AgreeVerbsWithCountedSubjects).IntoPolish(),
    Step(90, "TranslateRussianDurationSoFar", Rus, &P::TranslateRussianDurationSoFar),
    Step(90, "MarkApproximateCounts", Rus, &P::MarkApproximateCounts),
    Step(90, "TranslateRussianCherezWithTime", Rus, &P::TranslateRussianCherezWithTime),
    Step(90, "TranslateRussianDifferenceNa", Rus, &P::TranslateRussianDifferenceNa),
    Step(90, "AgreePluralAllWithNoun", Rus, &P::AgreePluralAllWithNoun),
    Step(90, "RenderRussianErrorReports", Rus, &P::RenderRussianErrorReports),
    Step(90, "RenderDestinationsOfOperations", Rus, &P::RenderDestinationsOfOperations),
    Step(90, "RenderRussianStatusMessages", Rus, &P::RenderRussianStatusMessages),
    Step(90, "RenderRussianInfinitiveLabels", Rus, &P::RenderRussianInfinitiveLabels),
    Step(90, "RenderRussianLetUs", Rus, &P::RenderRussianLetUs),
    Step(90, "RenderRussianInvertedPredicates", Rus, &P::RenderRussianInvertedPredicates).IntoPolish(),
    Step(90, "AgreeRussianPassiveAfterModal", Rus, &P::AgreeRussianPassiveAfterModal).IntoPolish(),
    Step(90, "RenderRussianPurposeNouns", Rus, &P::RenderRussianPurposeNouns).IntoPolish(),
    Step(90, "RenderRussianDefaults", Rus, &P::RenderRussianDefaults).IntoPolish(),
    Step(90, "RenderRussianAbsenceLabels", Rus, &P::RenderRussianAbsenceLabels).IntoPolish(),
    Step(90, "RenderRussianTooLittle", Rus, &P::RenderRussianTooLittle).IntoPolish(),
    Step(90, "RenderRussianInterfaceTerms", Rus, &P::RenderRussianInterfaceTerms),
    Step(90, "RenderRussianKakOfRole", Rus, &P::RenderRussianKakOfRole).IntoPolish().OnSoftwareText(),
    Step(90, "ChoosePolishPlacePrepositions", Rus, &P::ChoosePolishPlacePrepositions).IntoPolish(),
    Step(90, "RenderRussianSleduet", Rus, &P::RenderRussianSleduet).IntoPolish(),
    Step(90, "PlaceDoubleClickAdverb", Rus, &P::PlaceDoubleClickAdverb).IntoPolish(),
    Step(90, "DropRussianHereOpeningHelp", Rus, &P::DropRussianHereOpeningHelp).IntoPolish().OnSoftwareText(),
    Step(90, "RenderRussianHelpPassive", Rus, &P::RenderRussianHelpPassive).IntoPolish(),
    Step(90, "RenderRussianContainedIn", Rus, &P::RenderRussianContainedIn).IntoPolish().OnSoftwareText(),
    Step(90, "RenderRussianHelpNeed", Rus, &P::RenderRussianHelpNeed).IntoPolish().OnSoftwareText(),
    Step(90, "RenderRussianWishInRelative", Rus, &P::RenderRussianWishInRelative)
        .IntoPolish()
        .OnSoftwareText(),
    Step(90, "RenderRussianBothAnd", Rus, &P::RenderRussianBothAnd).IntoPolish(),
    Step(90, "RenderRussianByMeansOf", Rus, &P::RenderRussianByMeansOf).IntoPolish(),
    Step(90, "DropRussianOneAfterAnother", Rus, &P::DropRussianOneAfterAnother).IntoPolish(),
    Step(90, "RenderRussianDescriptionOpeners", Rus, &P::RenderRussianDescriptionOpeners).IntoPolish(),
    Step(90, "RenderRussianConditionalInfinitives", Rus, &P::RenderRussianConditionalInfinitives)
        .IntoPolish()
        .OnSoftwareText(),
    Step(90, "RenderRussianLettingDo", Rus, &P::RenderRussianLettingDo).IntoPolish(),
    Step(90, "RenderRussianModalMayBe", Rus, &P::RenderRussianModalMayBe).IntoPolish(),
    Step(90, "RenderRussianPerfectiveGerunds", Rus, &P::RenderRussianPerfectiveGerunds)
        .IntoPolish()
        .OnSoftwareText(),
    Step(90, "AgreeRussianRelativeBeforeNeed", Rus, &P::AgreeRussianRelativeBeforeNeed).IntoPolish(),
    Step(90, "AgreeRussianPluralPredicates", Rus, &P::AgreeRussianPluralPredicates).IntoPolish(),
    Step(90, "AgreeRussianParticiplePhrases", Rus, &P::AgreeRussianParticiplePhrases).IntoPolish(),
    Step(90, "DropCommasOfPolishParticiplePhrases", Rus, &P::DropCommasOfPolishParticiplePhrases)
        .IntoPolish()
        .OnSoftwareText(),
    Step(90, "AgreeRussianOneOf", Rus, &P::AgreeRussianOneOf).IntoPolish(),
    Step(90, "RenderRussianInTheRoleOf", Rus, &P::RenderRussianInTheRoleOf).IntoPolish(),
    Step(90, "RenderRussianOnlyIf", Rus, &P::RenderRussianOnlyIf).IntoPolish(),
    Step(90, "RenderRussianBookNeed", Rus, &P::RenderRussianBookNeed).IntoPolish(),
    Step(90, "RenderRussianSameAs", Rus, &P::RenderRussianSameAs).IntoPolish(),
    Step(90, "DropCommaBeforePolishAnd", Rus, &P::DropCommaBeforePolishAnd).IntoPolish(),
    // the Polish source
    Step(90, "RenderImpersonalStatusMessages", Pol, &P::RenderImpersonalStatusMessages),
    Step(90, "RenderPolishAbsenceLabels", Pol, &P::RenderPolishAbsenceLabels).IntoRussian(),
    Step(90, "TranslatePolishPurposeDo", Pol, &P::TranslatePolishPurposeDo).IntoRussian(),
    Step(90, "RenderPolishLetUs", Pol, &P::RenderPolishLetUs).IntoRussian(),
    Step(90, "PlaceRussianDoubleClickAdverb", Pol, &P::PlaceRussianDoubleClickAdverb).IntoRussian(),
    Step(90, "TranslatePolishPoliteAskingQuestions", Pol, &P::TranslatePolishPoliteAskingQuestions)
        .IntoRussian(),
    Step(90, "TranslatePolishNegatedInfinitiveObjects", Pol, &P::TranslatePolishNegatedInfinitiveObjects)
        .IntoRussian(),
    Step(90, "TranslatePolishImpersonalSie", Pol, &P::TranslatePolishImpersonalSie).IntoRussian(),
    Step(90, "ChooseRussianIndefinites", Pol, &P::ChooseRussianIndefinites).IntoRussian(),
    Step(90, "AddCommaBeforeRussianAnd", Pol, &P::AddCommaBeforeRussianAnd).IntoRussian(),
    Step(90, "SetOffRussianParticiplePhrases", Pol, &P::SetOffRussianParticiplePhrases).IntoRussian(),
    Step(91, "PlaceRussianDativeExperiencer", Pol, &P::PlaceRussianDativeExperiencer).IntoRussian(),
    Step(91, "PlaceRussianPersonInPain", Pol, &P::PlaceRussianPersonInPain).IntoRussian(),
    Step(91, "PlaceRussianPersonOfMood", Pol, &P::PlaceRussianPersonOfMood).IntoRussian(),
    Step(91, "PlaceRussianPersonAffected", Pol, &P::PlaceRussianPersonAffected).IntoRussian(),
    Step(91, "PlaceRussianDativeBeforeNielzya", Pol, &P::PlaceRussianDativeBeforeNielzya).IntoRussian(),
    Step(91, "PlaceOpeningRussianPronouns", Rus, &P::PlaceOpeningRussianPronouns).IntoPolish(),
    Step(91, "PlacePolishClitics", Both, &P::PlacePolishClitics),
    Step(92, "MarkSobieCzas", Both, &P::MarkSobieCzas),
    Step(92, "WriteLabelsUnquoted", Both, &P::WriteLabelsUnquoted).OnSoftwareText(),
    TKrokTransferu{93, "FinalForms", Both, &P::FinalForms, nullptr, true},
};

// Builds a row with NonContextual true, so it passes the mode test in every translation mode.
// ShouldRun still applies the software-text and language filters to it. Because every generation
// row is Both for the source, its IntoPolish or IntoRussian is read, so for example
// ApplyPolishPrepositionVowels runs only when TargetLang() is Polish.
constexpr TKrokTransferu Always(int n, std::string_view name, void (P::*pass)()) {
    return {n, name, Both, pass, nullptr, true};
}

// Generation writes every word's target text and then mends the text around
// it, in every translation mode.
// Not constexpr: the compiler does not convert a pointer to a member of the
// base class in a constant expression.
const std::array kGenerationSteps{
    Always(1, "CacheOutputTexts", &P::CacheOutputTexts),
    Always(2, "FixOutputSpacing", &P::FixOutputSpacing),
    Always(3, "ApplyPolishPrepositionVowels", &P::ApplyPolishPrepositionVowels).IntoPolish(),
    Always(4, "PlacePolishSieAfterClitics", &P::PlacePolishSieAfterClitics).IntoPolish(),
    Always(5, "PlacePolishSieBeforeRussianVerbs", &P::PlacePolishSieBeforeRussianVerbs).IntoPolish(),
    Always(6, "PlacePolishNegationAfterNiech", &P::PlacePolishNegationAfterNiech).IntoPolish(),
    Always(7, "ApplyRussianPrepositionVowels", &P::ApplyRussianPrepositionVowels).IntoRussian(),
    Always(8, "InsertPolishClauseCommas", &P::InsertPolishClauseCommas),
    Always(9, "PlaceRussianConditionalParticle", &P::PlaceRussianConditionalParticle).IntoRussian(),
    Always(9, "PutVyAfterPoliteConditional", &P::PutVyAfterPoliteConditional).IntoRussian(),
    Always(9, "PutSebyaBeforeVerbAfterManner", &P::PutSebyaBeforeVerbAfterManner).IntoRussian(),
    Always(9, "PutSebyaAfterSubjectPronoun", &P::PutSebyaAfterSubjectPronoun).IntoRussian(),
    Always(10, "WritePolishCompoundOrdinals", &P::WritePolishCompoundOrdinals).IntoPolish(),
};

// The finish phase has the single row RememberSubjects. Finish runs it through RunSteps before the
// base class's Finish, so an abort during it keeps the base Finish from running.
constexpr std::array kFinishSteps{
    Always(1, "RememberSubjects", &P::RememberSubjects),
};

// Modes 5 to 7 inclusive count as non-contextual: mode 4 or 8 gives false, and 5, 6 and 7 give
// true. In those modes only rows with NonContextual set run. In the transfer table these are steps
// 1 and 93; in the generation and finish tables every row is built by Always and so has it set.
bool NonContextualMode(int mode) {
    return mode >= 5 && mode <= 7;
}

} // namespace

// Returns a span over a namespace-scope array, so it stays valid for the whole run of the program.
// Transfer runs it through RunSteps, and RunStepGroup also walks it to find rows by number.
std::span<const TKrokTransferu> TransferSteps() {
    return kSteps;
}

// The span Generate runs; same lifetime as the transfer table.
std::span<const TKrokTransferu> GenerationSteps() {
    return kGenerationSteps;
}

// The span Finish runs; same lifetime as the other tables.
std::span<const TKrokTransferu> FinishSteps() {
    return kFinishSteps;
}

// Hands the owning collection of utterances to the TZapytaniaPl base; nothing else is set here.
TWypowiedzeniePl::TWypowiedzeniePl(TWypowiedzenia* owner) : TZapytaniaPl(owner) {}

TWypowiedzeniePl::~TWypowiedzeniePl() = default;

// Reads the mode from the settings of the word list's context on every call, so ShouldRun sees a
// change to Settings.TrybPracy at its next row.
int TWypowiedzeniePl::TranslationMode() {
    return WordList.Context().Settings.TrybPracy;
}

// ---- transfer ----

bool TWypowiedzeniePl::ShouldRun(const TKrokTransferu& step) {
    // The mode test comes first: a contextual-only row is dropped in modes 5 to 7 before any
    // language is looked at.
    if (!step.NonContextual && NonContextualMode(TranslationMode())) return false;
    // Rows marked OnSoftwareText run only when the word list has SoftwareText set; for rows
    // without that mark this test has no effect.
    if (step.SoftwareTextOnly && !WordList.SoftwareText) return false;
    // A row bound to one source returns here on the source test alone, so its Into setting is
    // never read. Only a Both row goes on to the target test below.
    switch (step.Runs) {
    case TZrodloKroku::PolishSource: return SourceLang() == kLangPolish;
    case TZrodloKroku::RussianSource: return SourceLang() == kLangRussian;
    case TZrodloKroku::Both: break;
    }
    // Reached only by Both rows. IntoPolish or IntoRussian narrows them to one target language,
    // and a Both target lets them through.
    switch (step.Into) {
    case TCelKroku::Polish: return TargetLang() == kLangPolish;
    case TCelKroku::Russian: return TargetLang() == kLangRussian;
    case TCelKroku::Both: break;
    }
    // A Both row with a Both target runs whenever the mode and software-text tests have passed.
    return true;
}

// A pass is a member of a family, a base class of the utterance, called
// through a pointer to a member of the utterance: well-defined, but GCC's
// vptr check tests the pointer already moved to the family's part against
// the utterance's type and reports every pass of a second family. Only that
// check is off here.
__attribute__((no_sanitize("vptr"))) void TWypowiedzeniePl::RunStep(const TKrokTransferu& step) {
#ifndef NDEBUG
    // In debug builds the default word and group are fingerprinted before the pass, so the assert
    // after it can tell whether the pass changed them. Release builds skip both the fingerprint
    // and the check.
    const std::string before = DefaultsFingerprint(WordList);
#endif
    // The observer, when set, sees each row that passed ShouldRun just before that row runs,
    // whether it came through RunSteps or RunStepGroup. Rows that ShouldRun rejects are never
    // reported.
    if (OnStep) OnStep(step);
    // A row with a word pass calls it once for each index whose word is Translatable. Count() is
    // read again on every turn, so the bound follows words a pass adds or removes. A row without a
    // word pass calls its whole-utterance Pass once.
    if (step.WordPass) {
        for (int i = 0; i < WordList.Count(); ++i)
            if (Word(i).Translatable) (this->*step.WordPass)(i);
    } else {
        (this->*step.Pass)();
    }
#ifndef NDEBUG
    // A pass that writes into the default word or group loses the write and
    // changes what every later question on an invalid index answers.
    assert(DefaultsFingerprint(WordList) == before && "a transfer pass wrote into a default word or group");
#endif
}

// Runs the rows of a table in array order, skipping those that ShouldRun rejects. The first abort
// returns false at once and leaves the later rows unrun. An empty span, or a table run to its end,
// returns true.
bool TWypowiedzeniePl::RunSteps(std::span<const TKrokTransferu> steps) {
    for (const TKrokTransferu& step : steps) {
        if (!ShouldRun(step)) continue;
        RunStep(step);
        // Aborted() is read only after a row that actually ran, so a skipped row never ends the
        // loop.
        if (Aborted()) return false;
    }
    return true;
}

// Runs, in table order, every transfer row with the given number that passes ShouldRun. For
// example, number 3 gives RetryCapitalisedUnknownWords and, for Polish software text,
// ReadHelpWordForms. No Aborted() check is made between rows and nothing is returned, so noticing
// an abort is left to the caller. A number with no rows runs nothing.
void TWypowiedzeniePl::RunStepGroup(int number) {
    for (const TKrokTransferu& step : TransferSteps())
        if (step.Step == number && ShouldRun(step)) RunStep(step);
}

// Runs the transfer table, then the base class's Transfer with the same mode. The mode argument is
// not read here, because ShouldRun takes the mode from the settings instead.
int TWypowiedzeniePl::Transfer(int mode) {
    // An empty word list skips every pass but still reaches the base Transfer. An abort during the
    // passes returns 0 without calling the base.
    if (WordList.Count() > 0 && !RunSteps(TransferSteps())) return 0;
    return TCustomWypowiedzenie::Transfer(mode);
}

// Row 1 of transfer runs in every mode, ahead of every other row. It fills the three participle
// category sets that later passes read for the current source.
void TWypowiedzeniePl::SetParticipleSets() {
    // A Russian source gets the Russian sets, with the general set being the union of the Russian
    // active and passive participles. Any other source language, Polish included, takes the Polish
    // sets in the else branch.
    if (SourceLang() == kLangRussian) {
        ParticipleCategories = cat::RussianActiveParticiples | cat::RussianPassiveParticiples;
        PassiveParticipleCategories = cat::RussianPassiveParticiples;
        ActiveParticipleCategories = cat::RussianActiveParticiples;
    } else {
        ParticipleCategories = cat::Participles;
        PassiveParticipleCategories = cat::PassiveParticiples;
        ActiveParticipleCategories = cat::ActiveParticiples;
    }
}

// Row 93, the last transfer row, runs in every mode. It calls PassSentenceStart on the list,
// prunes the meanings of every translatable word, then builds translations. It checks for an abort
// between the three loops, so an abort after pruning leaves no translations built.
void TWypowiedzeniePl::FinalForms() {
    WordList.PassSentenceStart();
    // Pruning covers every translatable word before any translation is built, so the build loops
    // below see only the pruned meanings.
    for (int i = 0; i < WordList.Count(); ++i)
        if (Word(i).Translatable) Word(i).PruneMeanings();
    if (Aborted()) return;
    // Translations are built in two sweeps: first every translatable group head, then every other
    // translatable word. All heads are therefore built before any non-head, whatever their
    // positions. For example, if words 0 and 2 are heads and word 1 is not, the order is 0, 2, 1.
    for (int i = 0; i < WordList.Count(); ++i)
        if (Word(i).Translatable && Word(i).HasFlag(wf::GroupHead)) Word(i).BuildTranslations();
    if (Aborted()) return;
    // Non-translatable words get no BuildTranslations call here.
    for (int i = 0; i < WordList.Count(); ++i)
        if (Word(i).Translatable && !Word(i).HasFlag(wf::GroupHead)) Word(i).BuildTranslations();
}

// ---- generation and finish ----

void TWypowiedzeniePl::CacheOutputTexts() {
    // Row 1 of generation caches the output text of every word, Translatable or not, before the
    // spacing and placement rows that follow it.
    for (int i = 0; i < WordList.Count(); ++i) Word(i).CacheOutputText();
}

// Spacing is left to the word list. It runs as row 2, after the texts are cached.
void TWypowiedzeniePl::FixOutputSpacing() {
    WordList.FixSpacing();
}

// Runs the generation table, then the base Generate. An abort after any row returns 0 and skips
// the base.
int TWypowiedzeniePl::Generate() {
    if (!RunSteps(GenerationSteps())) return 0;
    return TCustomWypowiedzenie::Generate();
}

// Runs the finish table, then the base Finish. An abort during RememberSubjects returns 0 and
// skips the base.
int TWypowiedzeniePl::Finish() {
    if (!RunSteps(FinishSteps())) return 0;
    return TCustomWypowiedzenie::Finish();
}

// Assembles the written text. It starts with the list's leading text, then adds each word wrapped
// in the list's before and after text and its own inserted text, then any nested utterances of
// that word, and ends with the list's closing text.
std::string TWypowiedzeniePl::OutputText() {
    std::string out = WordList.LeadingText;
    // An archived utterance writes its stored translation between the leading and closing texts
    // and ignores the words altogether.
    if (Archived) return out + ArchivedTranslation + WordList.ClosingText;
    for (int i = 0; i < WordList.Count(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const TPrzedPo& around = WordList.BeforeAfter(i);
        // The order for each word is list Before, word InsertedBefore, OutputText, word
        // InsertedAfter, list After. For example, Before " ", InsertedBefore "x " and OutputText
        // "y", with the rest empty, give " x y".
        out += around.Before + w.InsertedBefore + w.OutputText + w.InsertedAfter + around.After;
        // Nested utterances are written straight after their word, each through its own
        // OutputText, so nesting recurses to any depth. A holder that is empty, or does not hold a
        // TWypowiedzenia, makes the cast null and adds nothing.
        if (auto* nested = dynamic_cast<TWypowiedzenia*>(w.NestedUtterances.get()))
            for (int k = 0; k < nested->Count(); ++k) out += nested->GetUtterance(k)->OutputText();
    }
    // The closing text is added once, after the last word and its nested utterances.
    return out + WordList.ClosingText;
}

// ---- the debug check of the driver ----

std::string DefaultsFingerprint(TCustomWypSlowa& list) {
    // Serialises the default word and the default group of a list into one string, so RunStep can
    // compare them before and after a pass by plain string equality. Any field left out here can
    // change without the assert noticing.
    std::string f;
    // Numbers are written in decimal, each followed by '|'. For example, 12 then 0 gives "12|0|".
    auto put = [&f](long long v) {
        f += std::to_string(v);
        f += '|';
    };
    // Texts are followed by the ASCII unit-separator byte rather than '|', which keeps the end of
    // a text apart from the next field.
    auto text = [&f](std::string_view s) {
        f += s;
        f += '\x1f';
    };
    // The default word is read through a const reference, so building the fingerprint does not
    // change it.
    const TCustomWypSlowo& w = *list.DefaultWord();
    text(w.Text);
    text(w.Lemma);
    text(w.CaseString);
    text(w.OutputText);
    text(w.InsertedBefore);
    text(w.InsertedAfter);
    text(w.NumberText);
    // The category, class, gender, number, person and form fields are recorded as numbers.
    put(w.Category);
    put(w.SecondCategory);
    put(w.WordClass);
    put(ToStored(w.Gender));
    put(ToStored(w.Number));
    put(w.Person);
    put(w.FormCode);
    // The Emitted and Translatable flags and the chosen translation index are recorded as numbers
    // too, so a pass toggling them on the default word trips the assert.
    put(w.Emitted);
    put(w.Translatable);
    put(w.ChosenTranslation);
    // Only the counts of meanings and translations are taken. A pass that edits a meaning in
    // place, without adding or removing one, leaves the fingerprint unchanged.
    put(w.Meanings.Count());
    put(w.Translations.Count());
    // Each set word flag among indices 0 to 231 adds its index, so flags 3 and 7 add "3|7|". A
    // flag at a higher index is not covered.
    for (int n = 0; n < 232; ++n)
        if (w.Flags.Has(n)) put(n);
    // A '#' separates the word's part from the group's part.
    f += "#";
    // The default group is recorded the same way, including its bounds First() and Last(), its
    // genders, numbers and cases on both sides, and its case strings.
    const TCustomWypGrupa& g = *list.DefaultGroup();
    text(g.CaseString);
    text(g.ChosenCaseString);
    put(g.First());
    put(g.Last());
    put(g.Kind);
    put(g.GroupType);
    put(ToStored(g.SourceGender));
    put(ToStored(g.TargetGender));
    put(ToStored(g.SourceNumber));
    put(ToStored(g.TargetNumber));
    put(g.Person);
    put(ToStored(g.SourceCase));
    put(ToStored(g.ChosenCase));
    // Group flags are checked over indices 0 to 47 only; a higher index is not covered.
    for (int n = 0; n < 48; ++n)
        if (g.Flags.Has(n)) put(n);
    // The string is only ever compared whole; nothing parses it back into fields.
    return f;
}

} // namespace pramik2

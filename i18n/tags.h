// The tags of the windows' controls and the table ids that are not tags. A control's tag binds it to its
// texts: its caption is LoadText(LanguageBase + tag), its hint LoadText(LanguageBase + tag + 1). Tag 0
// binds nothing.
#pragma once

namespace Tag {

// The main window.
inline constexpr int MainWindow = 1;
inline constexpr int DiameterLabel = 3;
inline constexpr int FlowLabel = 5;
inline constexpr int VelocityLabel = 7;
inline constexpr int HeadLossLabel = 9;
inline constexpr int RoughnessLabel = 11;
inline constexpr int ViscosityLabel = 13;
inline constexpr int Millimetres = 15;
inline constexpr int FlowUnitM3h = 17; // the unit toggle and unit labels while the flow is in m³/h
inline constexpr int MetresPerSecond = 19;
inline constexpr int Metres = 21;
inline constexpr int Per100Metres = 23;
inline constexpr int ViscosityUnit = 25;
inline constexpr int PartialFlowLabel = 27;
inline constexpr int ZetaSumLabel = 29;
inline constexpr int PipeLengthLabel = 31;
inline constexpr int FlowUnitLitres = 33; // the same in l/s
inline constexpr int ExitButton = 35;
inline constexpr int PartialFlowsButton = 37;
inline constexpr int ZetaButton = 39;
inline constexpr int OrificeButton = 41;
inline constexpr int LoadUnitsButton = 43;
inline constexpr int HelpButton = 45;

// The orifice dialog.
inline constexpr int OrificeDialog = 101;
inline constexpr int OrificeFlowLabel = 103;
inline constexpr int OrificeDiameterLabel = 105;
inline constexpr int OrificeHeadLossLabel = 107;
inline constexpr int OrificeBoreLabel = 109;
inline constexpr int OrificeZetaLabel = 111;
inline constexpr int OrificeCloseButton = 113;
inline constexpr int OrificeResetButton = 115;

// The load-unit dialog.
inline constexpr int LoadUnitDialog = 201;
inline constexpr int LoadUnitsPerDwellingLabel = 203;
inline constexpr int DwellingsLabel = 205;
inline constexpr int DemandLabel = 207;
inline constexpr int LoadUnitCloseButton = 209;
inline constexpr int DwellingTypeBox = 211;

} // namespace Tag

namespace TextId {

// Offsets in a language's block: the two Reynolds warnings of the main window's header.
inline constexpr int InaccurateWarning = 90;
inline constexpr int UnusableWarning = 91;

// Offsets of the copied calculation (Ctrl+Shift+C): the hint of the result readouts (the key follows it),
// what a screen reader hears once the calculation is on the clipboard, the caption of the roughness class
// beside its k and the word before a pipe length the head loss is given over ("auf 50 m").
inline constexpr int CopyCalculationHint = 60;
inline constexpr int CalculationCopied = 61;
inline constexpr int RoughnessClass = 62;
inline constexpr int OverLength = 63;

// Offsets of what a screen reader hears of the close arrows of the partial-flow bar and the loss-coefficient
// panel.
inline constexpr int ClosePartialFlows = 64;
inline constexpr int CloseZetaPanel = 65;
// Offset of the slide rule's hint: the keys that move its hairline once it has the focus (its own key
// follows).
inline constexpr int SlideRuleKeysHint = 66;

// Ids outside the language blocks: the number of languages, language n's English name at
// LanguageNames + n and its font character set at Charsets + n.
inline constexpr int LanguageCount = 1000;
inline constexpr int LanguageNames = 1000;
inline constexpr int Charsets = 2000;

} // namespace TextId

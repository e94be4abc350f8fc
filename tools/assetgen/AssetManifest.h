// Every runtime file the client names, with the size the layout needs and
// the kind of picture or file to make. Paths are relative to Morvaleth/ and
// spelled exactly as the client spells them (case matters).
#pragma once

#include <vector>

enum class AssetKind
{
    Page,           // lottery page background
    MyGuessPage,    // my-guesses page background
    Logo,           // lottery logo, caption
    TimeTitle,      // countdown title with day/hour/minute/second units
    IssueBar,       // issue bar, drawn as two halves
    IssueSeqLabel,  // "第 … 期" frame round the sequence digits (variant 0 open, 1 closed)
    Rules,          // rules overlay, caption = lottery name, variant = its lines (AssetManifest::RulesLines)
    History,        // draw-history table (variant 0 three-column 3D, 1 with the extra column)
    NoticeBox,      // notice and result box
    IssueBox,       // issue box below the issue picker
    DigitStrip,     // ten digit glyphs (variant: colour scheme)
    BallStrip,      // ten balls with digits (variant 0 red, 1 white)
    Ball,           // one "not drawn yet" ball
    TabStrip,       // three frames: selected, hover, normal
    RangeStrip,     // three frames: not chosen, hover, chosen
    TwoStateTab,    // two halves: selected, not selected
    CheckHalves,    // two halves: not marked, marked
    ClaimHalves,    // two halves: caption, caption2
    Box,            // plain framed box (variant: light 0, dark 1, odds 2)
    GridHeader,     // header of the big/small grid
    Note,           // the grid's note text
    PickerRow,      // one row of the issue picker
    PickerHighlight,
    BetListWindow,
    BetListRow,
    ScrollThumb,
    Waiting,
    Button,         // four frames: normal, hover, pressed, disabled
    CloseButton,    // four frames with a cross
    ArrowButton,    // four frames with a drop-down arrow, the right end of a combo box
    Animation,      // frames in a grid
    Icon,
    WarningSound,
    Music,
    MusicList
};

struct AssetEntry
{
    const char* path;     // under Morvaleth/
    AssetKind kind;
    int frameWidth;       // width of one frame (the whole width for single pictures)
    int frameHeight;
    int columns;          // frames across
    int rows;             // frames down
    const char* caption;  // UTF-8
    const char* caption2; // UTF-8, second text where a kind has one
    int variant;
};

class AssetManifest
{
public:
    static const std::vector<AssetEntry>& Entries();
    static int Width(const AssetEntry& entry) { return entry.frameWidth * entry.columns; }
    static int Height(const AssetEntry& entry) { return entry.frameHeight * entry.rows; }
    static bool IsImage(const AssetEntry& entry);
    // The numbered lines (UTF-8) under the title of a rules picture, by its
    // variant: 3 three digits drawn, 5 five digits drawn, 1 what the 3D and
    // the Pai Lie San rooms both have (the one picture they show).
    static std::vector<const char*> RulesLines(const AssetEntry& entry);
};

// Draws and writes every entry of the manifest under an output folder.
#pragma once

#include "tools/assetgen/AssetManifest.h"

#include <string>

// A forward declaration is enough here because the draw methods take the painter by reference;
// code that calls into the painter needs its full definition.
class AssetPainter;

class AssetGenerator
{
public:
    explicit AssetGenerator(const std::string& outRoot);

    // Writes every entry; returns the number of files that could not be written.
    int GenerateAll();
    bool Generate(const AssetEntry& entry);

private:
    std::string PathOf(const AssetEntry& entry) const;

    void DrawPage(AssetPainter& p);
    void DrawMyGuessPage(AssetPainter& p);
    void DrawLogo(AssetPainter& p, const AssetEntry& e);
    void DrawTimeTitle(AssetPainter& p, const AssetEntry& e);
    void DrawIssueBar(AssetPainter& p, const AssetEntry& e);
    void DrawIssueSeqLabel(AssetPainter& p, const AssetEntry& e);
    void DrawRules(AssetPainter& p, const AssetEntry& e);
    void DrawHistory(AssetPainter& p, const AssetEntry& e);
    void DrawNoticeBox(AssetPainter& p, const AssetEntry& e);
    void DrawDigitStrip(AssetPainter& p, const AssetEntry& e);
    void DrawBallStrip(AssetPainter& p, const AssetEntry& e);
    void DrawTabStrip(AssetPainter& p, const AssetEntry& e);
    void DrawRangeStrip(AssetPainter& p, const AssetEntry& e);
    void DrawTwoStateTab(AssetPainter& p, const AssetEntry& e);
    void DrawCheckHalves(AssetPainter& p, const AssetEntry& e);
    void DrawClaimHalves(AssetPainter& p, const AssetEntry& e);
    void DrawBox(AssetPainter& p, const AssetEntry& e);
    void DrawGridHeader(AssetPainter& p);
    void DrawNote(AssetPainter& p);
    void DrawBetListWindow(AssetPainter& p, const AssetEntry& e);
    void DrawButton(AssetPainter& p, const AssetEntry& e);
    void DrawCloseButton(AssetPainter& p, const AssetEntry& e);
    void DrawArrowButton(AssetPainter& p, const AssetEntry& e);
    void DrawAnimation(AssetPainter& p, const AssetEntry& e);
    // No entry is passed, yet the manifest lists this picture at 32 by 32 and at 16 by 16, so the
    // size has to come from the painter.
    void DrawIcon(AssetPainter& p);

    // The three Write methods take no painter and report success as a bool, while the Draw methods
    // return void and so cannot signal a failure through their result.
    bool WriteWarningSound(const AssetEntry& e);
    bool WriteMusic(const AssetEntry& e);
    bool WriteMusicList(const AssetEntry& e);

    // This is the only data member, so no drawing state is kept in the object from one entry to
    // the next.
    std::string mOutRoot;
};

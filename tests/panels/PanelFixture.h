// Shared set-up of the panel tests: images of known sizes that need no file
// (the sizes of the game's pictures), a recording surface that also keeps
// the hot spot of every image drawn, and the five panels as a type list.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "panels/C3DCaiZirpa.h"
#include "panels/CChongQingShiShiCai.h"
#include "panels/CPaiLSZirpa.h"
#include "panels/CShangHaiCaiZirpa.h"
#include "panels/CZuvShiShiCai.h"
#include "panels/PanelAssets.h"
#include "platform/tablehost/render/ZuvHgeImage.h"
#include "tests/support/RecordingGraphics.h"

namespace paneltest
{
    // A ZuvHgeImage that reports the size of the picture its path names.
    class SizedImage : public ZuvHgeImage
    {
    public:
        SizedImage(const std::string& path, int width, int height);
        int getWidth() const override { return mWidth; }
        int getHeight() const override { return mHeight; }
        const std::string& Path() const { return mSizedPath; }

    private:
        std::string mSizedPath;
        int mWidth;
        int mHeight;
    };

    // The size the game's picture of that path has (see the asset list).
    void SizeOf(const std::string& path, int& width, int& height);

    // Paths of every image created since the last ClearCreatedPaths.
    const std::vector<std::string>& CreatedPaths();
    void ClearCreatedPaths();

    // Installs the sized images for the lifetime of the object.
    class AssetScope
    {
    public:
        AssetScope();
        ~AssetScope();
    };

    struct ImageDraw
    {
        const gui::Image* image = nullptr;
        std::string path;
        bool part = false;
        float x = 0;
        float y = 0;
        int width = 0;
        int height = 0;
        int srcX = 0;
        int srcY = 0;
        float hotX = 0;
        float hotY = 0;
    };

    class Surface : public testsupport::RecordingGraphics
    {
    public:
        Surface() : testsupport::RecordingGraphics(1000, 700) {}
        void drawImage(const gui::Image* image, int x, int y, bool useHotSpot) override;
        void drawImage(const gui::Image* image, float x, float y, int width, int height, int srcX, int srcY,
                       bool useHotSpot) override;

        std::vector<ImageDraw> images;
        // Draws of the image with that path.
        std::vector<ImageDraw> of(const std::string& path) const;
        std::vector<ImageDraw> of(const gui::Image* image) const;
        const testsupport::DrawCall* text(const std::string& t) const { return findText(t); }
        void reset()
        {
            clear();
            images.clear();
        }
    };

    // A loaded, initialised panel.
    template <class P>
    std::unique_ptr<P> MakePanel()
    {
        auto p = std::make_unique<P>();
        p->LoadImages();
        p->InitData();
        return p;
    }

    using AllPanels = ::testing::Types<C3DCaiZirpa, CChongQingShiShiCai, CZuvShiShiCai, CShangHaiCaiZirpa, CPaiLSZirpa>;
    using GridPanels = ::testing::Types<C3DCaiZirpa, CChongQingShiShiCai, CZuvShiShiCai, CShangHaiCaiZirpa>;

    class PanelNames
    {
    public:
        template <class T>
        static std::string GetName(int)
        {
            if (std::is_same_v<T, C3DCaiZirpa>)
                return "3D";
            if (std::is_same_v<T, CChongQingShiShiCai>)
                return "ChongQing";
            if (std::is_same_v<T, CZuvShiShiCai>)
                return "ZuvShiShiCai";
            if (std::is_same_v<T, CShangHaiCaiZirpa>)
                return "ShangHai";
            return "PaiLS";
        }
    };

    // Tab of a bet kind on panel P (Pai Lie San numbers from DanZhu).
    template <class P>
    constexpr int TabOf(int kind)
    {
        return kind - P::kTraits.firstKind;
    }

    template <class P>
    class PanelTest : public ::testing::Test
    {
    protected:
        AssetScope assets;
        std::unique_ptr<P> panel = MakePanel<P>();
        Surface g;
    };
}

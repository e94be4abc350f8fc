#pragma once

#include "gui/src/basiccontainer.h"

namespace gui
{
    // The plain container: fills its rectangle with the base colour when
    // opaque, then draws its children.
    class Container : public BasicContainer
    {
    public:
        Container();
        ~Container() override;

        void draw(Graphics* graphics) override;

        void remove(Widget* widget) override;                         // 36
        void clear() override;                                        // 37
        Widget* findWidgetById(const std::string& id) override;       // 41
        // Places the child with its virtual setPosition (so its offset
        // applies), then adds it.
        virtual void add(Widget* widget, int x, int y);               // 42
        virtual void add(Widget* widget);                             // 43

        void setOpaque(bool opaque);
        bool isOpaque() const;

    protected:
        bool mOpaque;
    };
}

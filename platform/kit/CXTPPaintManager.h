#pragma once

#include "platform/framework/CDC.h"

enum XTPPaintTheme
{
    xtpThemeNone = 0,    // the controls' own look
    xtpThemeWhidbey = 4, // CXTPWhidbeyTheme
};

// Paints what lies behind the pictures of every toolbar in the library. Toolbars ask for it at each
// paint, so a theme also reaches those that exist already.
class CXTPPaintManager
{
public:
    static void SetTheme(XTPPaintTheme theme);
    // Null while no theme is selected.
    static const CXTPPaintManager* GetCurrent();

    virtual void FillBar(CDC& dc, const RECT& rect) const = 0;
    // For a button that is pressed or under the mouse; the others have no face of their own.
    virtual void FillButton(CDC& dc, const RECT& rect, bool bPressed) const = 0;

protected:
    ~CXTPPaintManager() = default;
};

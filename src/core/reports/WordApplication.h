#pragma once

#include "reports/WordDocuments.h"

namespace ferrolens {

class CWordSelection;

// The zoom of the window's view. Nothing is shown, so it changes no page; it is kept so that
// a value out of range is refused as it would be on screen.
class CWordZoom {
public:
    // Out of 10 to 500 raises COfficeError.
    void SetPercentage(int nPercentage);
    int Percentage() const { return m_nPercentage; }

private:
    int m_nPercentage = 100;
};

// The word processor the report builders talk to: its documents, the cursor of the active
// (last added) document, and the one pane of its one window with the view's zoom and the
// page count.
class CWordApplication {
public:
    CWordDocuments& Documents() { return m_documents; }
    // There is no window to show; kept so that callers read as they are written.
    void SetVisible(bool) {}

    // Without an open document these raise COfficeError.
    CWordDocument& ActiveDocument() const;
    CWordSelection& Selection() const;
    // ActiveWindow.ActivePane.View.Zoom
    CWordZoom& Zoom() { return m_zoom; }
    // ActiveWindow.ActivePane.Pages.Count
    int PageCount() const { return ActiveDocument().PageCount(); }

private:
    CWordDocuments m_documents;
    CWordZoom m_zoom;
};

}  // namespace ferrolens

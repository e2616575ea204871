/*
 * Checks the zoom range and finds the active document (the one at the highest position of the
 * one-based documents list, the last added) and that document's own cursor, refusing an empty list
 * with COfficeError.
 */
#include "reports/WordApplication.h"

#include "reports/OfficeError.h"
#include "reports/WordSelection.h"

#include <string>

namespace ferrolens {

namespace {

constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 500;

}  // namespace

void CWordZoom::SetPercentage(int nPercentage)
{
    // Both bounds are accepted; a refused value leaves the earlier zoom as it was.
    if (nPercentage < kMinZoom || nPercentage > kMaxZoom)
        throw COfficeError("Zoom.Percentage: " + std::to_string(nPercentage) + " is not a zoom (10 to 500)");
    m_nPercentage = nPercentage;
}

CWordDocument& CWordApplication::ActiveDocument() const
{
    if (m_documents.Count() == 0)
        throw COfficeError("Application.ActiveDocument: no document is open");
    // Item counts from 1, so Count() names the last document added.
    return m_documents.Item(m_documents.Count());
}

CWordSelection& CWordApplication::Selection() const
{
    if (m_documents.Count() == 0)
        throw COfficeError("Application.Selection: no document is open");
    return ActiveDocument().Selection();
}

}  // namespace ferrolens

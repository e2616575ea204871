#pragma once

#include "reports/OfficeFileList.h"
#include "reports/WordDocument.h"

namespace ferrolens {

// The open documents of the engine; the last one added is the active one.
class CWordDocuments : public COfficeFileList<CWordDocument> {
public:
    CWordDocuments() : COfficeFileList("Documents", "document") {}
};

}  // namespace ferrolens

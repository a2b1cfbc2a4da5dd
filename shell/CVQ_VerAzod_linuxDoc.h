#pragma once

#include "platform/framework/CDocument.h"

// The view's document. It is empty: the pane's data lives in the connection registry.
class CVQ_VerAzod_linuxDoc : public CDocument
{
    DECLARE_DYNCREATE(CVQ_VerAzod_linuxDoc)

public:
    void Serialize(CArchive& /*ar*/) override {}
    BOOL OnNewDocument() override;

    DECLARE_MESSAGE_MAP()
};

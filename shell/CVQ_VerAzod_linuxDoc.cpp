/*
 * Makes the document creatable through its runtime class; the base class prepares new documents.
 */
#include "shell/CVQ_VerAzod_linuxDoc.h"

IMPLEMENT_DYNCREATE(CVQ_VerAzod_linuxDoc, CDocument)

BEGIN_MESSAGE_MAP(CVQ_VerAzod_linuxDoc, CDocument)
END_MESSAGE_MAP()

BOOL CVQ_VerAzod_linuxDoc::OnNewDocument()
{
    return CDocument::OnNewDocument() ? TRUE : FALSE;
}

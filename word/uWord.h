#pragma once
// Word export: the report and its figures as a .docx document.
#include "document/page_layout.h"
#include "document/report_document.h"
#include "document/safe_file_name.h"
#include "word/docx_report.h"
#include "word/document_xml.h"
#include "word/paragraph_xml.h"

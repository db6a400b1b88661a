#pragma once
// Word export: the report and its figures as a .docx document.
#include "word/docx_report.h"
#include "word/document_xml.h"
#include "word/page_layout.h"
#include "word/paragraph_xml.h"
#include "word/safe_file_name.h"
#include "word/word_text.h"

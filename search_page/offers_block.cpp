/*
 * Writes the offers template file, or the word Error, into the page.
 */
#include "search_page/offers_block.h"

#include "search_page/page_writer.h"
#include "search_page/read_text_file.h"

void WriteOffersBlock() { WriteResponseText(ReadTextFile(OffersTemplatePath)); }

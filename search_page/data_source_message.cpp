/*
 * Writes the plain line saying the database could not be reached.
 */
#include "search_page/page_frame.h"
#include "search_page/page_writer.h"

void WriteDataSourceMessage() { WriteResponseText("No ha sido posible acceder a la base de datos<br>"); }

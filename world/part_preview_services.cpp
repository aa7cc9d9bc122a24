/*
 * Defines the part-preview slot table; every pointer starts null.
 */
#include "world/part_preview_services.h"

PartPreviewServices g_part_preview_services = {};

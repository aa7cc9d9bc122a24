/*
 * Defines the office slot table; every pointer starts null.
 */
#include "world/office_services.h"

OfficeServices g_office_services = {};

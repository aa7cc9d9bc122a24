#include "world/stats_services.h"

StatsServices g_stats_services = {};

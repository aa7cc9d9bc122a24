/*
 * Defines the service table, every slot null until filled, and the telemetry view starting at the
 * graph.
 */
#include "world/stats_services.h"

StatsServices g_stats_services = {};
int32_t g_telemetry_view = kTelemetryGraph;

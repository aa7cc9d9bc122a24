/*
 * Defines the engine rule slots, zero-initialised so that each starts empty.
 */
#include "world/engine_rule_services.h"

EngineRuleServices g_engine_rule_services = {};

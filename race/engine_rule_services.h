// Fills world's engine rule slots (world/engine_rule_services.h) with the
// race's own rules.
#pragma once

void install_engine_rule_services();

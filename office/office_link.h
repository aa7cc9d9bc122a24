// The office's hooks into the engine.
#pragma once

void install_office_link();

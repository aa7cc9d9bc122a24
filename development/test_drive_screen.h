// The test-drive screen (code 9, from both hubs): its runner and click
// handler in world's table.
#pragma once

void install_test_drive_screen();

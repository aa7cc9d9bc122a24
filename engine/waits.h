// The waits that pace the main flow to the 100 Hz timer. Each pumps the
// platform, which delivers the timer, keyboard and mouse handlers.
#pragma once

// Arms g_tick_wanted and waits for the timer's tick; clears both.
void wait_timer_tick();
// The same, but also returns when g_last_key changes.
void wait_tick_or_key();
// Waits for the tick the caller armed earlier in the frame (arming it when
// the caller did not); clears both.
void wait_armed_timer_tick();
// Drops a pending click and waits for the next left press.
void wait_left_click();

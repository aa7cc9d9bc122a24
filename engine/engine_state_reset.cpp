// The engine's globals back to their start-up values.
#include "engine/engine_state_reset.h"

#include "engine/behaviours.h"
#include "engine/char_map.h"
#include "engine/font_widths.h"
#include "engine/random.h"
#include "engine/cd_audio.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_setters.h"
#include "engine/element_slides.h"
#include "engine/element_sprites.h"
#include "engine/engine_fade.h"
#include "engine/fades.h"
#include "engine/flc_player.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/help.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/input_fields.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/palette.h"
#include "engine/people_photos.h"
#include "engine/pictures.h"
#include "engine/screen_element.h"
#include "engine/screen_loop_words.h"
#include "engine/screen_runner.h"
#include "engine/settings.h"
#include "engine/shade_tables.h"
#include "engine/sound_effects.h"
#include "engine/sprite_sets.h"
#include "engine/startup.h"
#include "engine/text_entry.h"
#include "engine/text_log.h"
#include "engine/text_entry_edit.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"

#include <cstdio>

#include "engine/state_reset.h"

namespace {

// The initialised globals as the program loaded them.
const uint32_t s_random_state = random_state();
// These copies are taken during static initialisation, before reset_engine_state can run. They
// capture the values these globals hold at load, and reset_engine_state writes them back.
const StartValue s_config{g_config};
const StartValue s_config_loaded{g_config_loaded};
const StartValue s_help_file_name{g_help_file_name};
const StartValue s_present_clipped_rect{g_present_clipped_rect};
const StartValue s_present_element_area{g_present_element_area};
const StartValue s_present_rect{g_present_rect};
const StartValue s_present_save_area{g_present_save_area};
const StartValue s_read_back_rect{g_read_back_rect};
const StartValue s_shade_divisor{g_shade_divisor};
const StartValue s_timer_handle{g_timer_handle};
const StartValue s_video_linear{g_video_linear};

} // namespace

// Frames are freed before the element is wiped, because the wipe clears what free_element_frames
// relies on.
void reset_to_zero(ScreenElement& e) {
    free_element_frames(e, kMaxElementFrames);
    e = ScreenElement{};
}

void reset_engine_state() {
    // The screen's elements may claim one block twice: freed once here,
    // before each element frees what it still owns.
    free_all_screen_element_frames();
    // The stream file is closed here, before g_stream_file is zeroed further down; zeroing first
    // would lose the handle.
    if (g_stream_file != nullptr) std::fclose(g_stream_file);
    // Reseeding with the value captured at load makes the random sequence after a reset match that
    // of a fresh start.
    random_seed(s_random_state);
    reset_to_zero(g_char_map);
    reset_to_zero(g_font_a_widths);
    reset_to_zero(g_font_b_widths);
    reset_to_zero(g_font_c_widths);
    reset_to_zero(g_monitor_glyphs);
    reset_to_zero(g_monitor_widths);
    // Records with their own reset functions are put back by those. The remaining globals are
    // either zeroed or restored from the start copies above.
    reset_display_renderers();
    reset_orderly_exit();
    reset_help_words();
    reset_decoded_pictures();
    reset_sprite_set_buffer();
    reset_message_box_words();
    reset_screen_runner_words();
    reset_cd_audio_record();
    // The configuration and its loaded flag are restored together, so they stay consistent with
    // each other.
    s_config.put_back();
    s_config_loaded.put_back();
    reset_text_entry_record();
    text_log::reset_text_log();
    s_help_file_name.put_back();
    reset_help_variants_record();
    s_present_clipped_rect.put_back();
    s_present_element_area.put_back();
    s_present_rect.put_back();
    s_present_save_area.put_back();
    reset_timer_record();
    s_read_back_rect.put_back();
    s_shade_divisor.put_back();
    s_timer_handle.put_back();
    s_video_linear.put_back();
    reset_to_zero(g_active_leave_flag);
    reset_to_zero(g_announcement_queue);
    reset_to_zero(g_background_buffer);
    reset_to_zero(g_box_font_override);
    reset_to_zero(g_building_shade_tables);
    reset_frame_cycle_record();
    reset_to_zero(g_capture_hotspot);
    reset_to_zero(g_channel_keys);
    reset_to_zero(g_counter_symbol);
    reset_to_zero(g_current_palette);
    reset_to_zero(g_cursor_busy_anim);
    reset_to_zero(g_cursor_enabled);
    reset_to_zero(g_cursor_frame_base);
    reset_to_zero(g_cursor_save_area);
    reset_to_zero(g_dialog_shade_table);
    reset_to_zero(g_dig_driver);
    reset_to_zero(g_disk_busy);
    reset_to_zero(g_edit_changed_first);
    reset_to_zero(g_edit_changed_last);
    reset_to_zero(g_edit_refused);
    reset_to_zero(g_element_behaviours);
    reset_to_zero(g_element_date_text);
    reset_to_zero(g_element_message);
    // A zeroed fade has active 0, so fade_race_sound does nothing until the main flow sets it up
    // again. Its direction is 0, which is kFadeUp.
    reset_to_zero(g_engine_fade);
    reset_input_fields_record();
    reset_to_zero(g_flic_end);
    reset_to_zero(g_flic_frame);
    reset_to_zero(g_font_a);
    reset_to_zero(g_font_b);
    reset_to_zero(g_font_c);
    reset_to_zero(g_font_d);
    reset_to_zero(g_font_d_source);
    reset_to_zero(g_font_d_widths);
    reset_to_zero(g_font_e);
    reset_to_zero(g_font_e_source);
    reset_to_zero(g_font_e_widths);
    reset_to_zero(g_game_callbacks);
    reset_to_zero(g_game_link);
    reset_to_zero(g_game_questions);
    reset_to_zero(g_global_element_count);
    reset_to_zero(g_global_elements);
    reset_to_zero(g_help_box);
    reset_hotspots_record();
    reset_to_zero(g_help_pointer_mode);
    reset_to_zero(g_help_record);
    reset_to_zero(g_last_click_command);
    reset_keyboard_record();
    reset_to_zero(g_left_held);
    reset_to_zero(g_left_held_ticks);
    reset_to_zero(g_left_pressed);
    reset_to_zero(g_left_presses);
    reset_to_zero(g_list_picker_open);
    reset_to_zero(g_list_refresh);
    // The stand-alone sprites are zeroed like the screen elements, and their frames are freed
    // first.
    reset_to_zero(g_marker_sprite);
    reset_to_zero(g_message_box_open);
    reset_to_zero(g_mouse_handler_busy);
    reset_to_zero(g_mouse_set_x);
    reset_to_zero(g_mouse_set_y);
    reset_to_zero(g_mouse_x);
    reset_to_zero(g_mouse_y);
    reset_to_zero(g_movie_hooks);
    reset_to_zero(g_movie_stop);
    reset_to_zero(g_moving_marker);
    reset_main_state_record();
    reset_to_zero(g_offer_field);
    reset_to_zero(g_pending_speech);
    reset_to_zero(g_people_photos);
    reset_to_zero(g_pitch_offset);
    reset_to_zero(g_prev_mouse_x);
    reset_to_zero(g_prev_mouse_y);
    reset_to_zero(g_right_held);
    reset_to_zero(g_right_button_kept);
    reset_to_zero(g_right_pressed);
    reset_to_zero(g_sample_slots);
    // This comes after the bulk frame free at the top of the function, so shared frames are not
    // freed a second time here.
    reset_to_zero(g_screen_elements);
    // With 0 here, the next fade_out_palette performs a full fade instead of skipping.
    reset_to_zero(g_screen_faded_out);
    reset_to_zero(g_shade_marker);
    reset_to_zero(g_shade_table_1);
    reset_to_zero(g_shade_table_2);
    reset_to_zero(g_shade_table_3);
    reset_to_zero(g_shade_table_4);
    reset_to_zero(g_shade_table_5);
    reset_to_zero(g_shade_table_6);
    reset_to_zero(g_shade_table_7);
    // Ramp position 0 is the ramp's first entry, matching what set_element_slide sets, and
    // g_slides_moving reads as no slide running.
    reset_to_zero(g_slide_ramp_index);
    reset_to_zero(g_slides_moving);
    reset_to_zero(g_sound_dma);
    reset_to_zero(g_sound_io);
    reset_to_zero(g_sound_irq);
    reset_to_zero(g_speech_finished);
    reset_to_zero(g_speech_second_pending);
    reset_to_zero(g_status_panel_elements);
    reset_to_zero(g_stream_chunk_size);
    // Zeroed only after the fclose above, so no open handle is lost.
    reset_to_zero(g_stream_file);
    reset_to_zero(g_track_map_setting);
    reset_to_zero(g_turn_bar_element);
    reset_to_zero(g_turn_bar_shown);
    // With 0 here, fade_in_palette leaves the screen dark whenever the turn signal is raised.
    reset_to_zero(g_turn_handover);
    reset_to_zero(g_turn_time_up_latch);
    reset_to_zero(g_version_date);
    reset_to_zero(g_version_text);
    reset_to_zero(g_view_presenter);
    reset_to_zero(g_weekend_choice);
    // The last global is zeroed here, completing the reset.
    reset_to_zero(g_work_buffer);
}

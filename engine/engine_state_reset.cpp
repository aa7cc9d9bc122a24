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
#include "engine/screen_element.h"
#include "engine/screen_loop_words.h"
#include "engine/screen_runner.h"
#include "engine/settings.h"
#include "engine/shade_tables.h"
#include "engine/sound_effects.h"
#include "engine/sprite_sets.h"
#include "engine/startup.h"
#include "engine/text_entry.h"
#include "engine/text_entry_edit.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"

#include <cstdio>

#include "engine/state_reset.h"

namespace {

// The initialised globals as the program loaded them.
const uint32_t s_random_state = random_state();
const StartValue s_cd_music_period{g_cd_music_period};
const StartValue s_config{g_config};
const StartValue s_config_loaded{g_config_loaded};
const StartValue s_cursor_blink{g_cursor_blink};
const StartValue s_edit_box{g_edit_box};
const StartValue s_edit_ink{g_edit_ink};
const StartValue s_edit_line_count{g_edit_line_count};
const StartValue s_help_file_name{g_help_file_name};
const StartValue s_help_frame_colour{g_help_frame_colour};
const StartValue s_present_clipped_rect{g_present_clipped_rect};
const StartValue s_present_element_area{g_present_element_area};
const StartValue s_present_rect{g_present_rect};
const StartValue s_present_save_area{g_present_save_area};
const StartValue s_race_sound_on{g_race_sound_on};
const StartValue s_read_back_rect{g_read_back_rect};
const StartValue s_shade_divisor{g_shade_divisor};
const StartValue s_test_drive_mode{g_test_drive_mode};
const StartValue s_text_cursor{g_text_cursor};
const StartValue s_timer_handle{g_timer_handle};
const StartValue s_timer_paused{g_timer_paused};
const StartValue s_video_linear{g_video_linear};

} // namespace

void reset_to_zero(ScreenElement& e) {
    free_element_frames(e, kMaxElementFrames);
    e = ScreenElement{};
}

void reset_engine_state() {
    // The screen's elements may claim one block twice: freed once here,
    // before each element frees what it still owns.
    free_all_screen_element_frames();
    if (g_stream_file != nullptr) std::fclose(g_stream_file);
    random_seed(s_random_state);
    reset_to_zero(g_char_map);
    reset_to_zero(g_font_a_widths);
    reset_to_zero(g_font_b_widths);
    reset_to_zero(g_font_c_widths);
    reset_to_zero(g_monitor_glyphs);
    reset_to_zero(g_monitor_widths);
    reset_display_renderers();
    reset_orderly_exit();
    reset_help_words();
    reset_screen_runner_words();
    s_cd_music_period.put_back();
    s_config.put_back();
    s_config_loaded.put_back();
    s_cursor_blink.put_back();
    s_edit_box.put_back();
    s_edit_ink.put_back();
    s_edit_line_count.put_back();
    s_help_file_name.put_back();
    s_help_frame_colour.put_back();
    s_present_clipped_rect.put_back();
    s_present_element_area.put_back();
    s_present_rect.put_back();
    s_present_save_area.put_back();
    s_race_sound_on.put_back();
    s_read_back_rect.put_back();
    s_shade_divisor.put_back();
    s_test_drive_mode.put_back();
    s_text_cursor.put_back();
    s_timer_handle.put_back();
    s_timer_paused.put_back();
    s_video_linear.put_back();
    reset_to_zero(g_active_leave_flag);
    reset_to_zero(g_agency_mode);
    reset_to_zero(g_anim_ticks);
    reset_to_zero(g_announcement_queue);
    reset_to_zero(g_background_buffer);
    reset_to_zero(g_bank_dialog_open);
    reset_to_zero(g_box_font_override);
    reset_to_zero(g_building_shade_tables);
    reset_to_zero(g_button_down);
    reset_to_zero(g_capture_hotspot);
    reset_to_zero(g_cd_audio_off);
    reset_to_zero(g_cd_disc_info);
    reset_to_zero(g_cd_drive);
    reset_to_zero(g_cd_first_track);
    reset_to_zero(g_cd_last_track);
    reset_to_zero(g_cd_lead_out);
    reset_to_zero(g_cd_request);
    reset_to_zero(g_cd_root);
    reset_to_zero(g_cd_track);
    reset_to_zero(g_cd_track_control);
    reset_to_zero(g_cd_track_count);
    reset_to_zero(g_cd_track_info);
    reset_to_zero(g_cd_track_start);
    reset_to_zero(g_channel_keys);
    reset_to_zero(g_counter_symbol);
    reset_to_zero(g_current_palette);
    reset_to_zero(g_cursor_busy_anim);
    reset_to_zero(g_cursor_enabled);
    reset_to_zero(g_cursor_frame_base);
    reset_to_zero(g_cursor_save_area);
    reset_to_zero(g_design_office_mode);
    reset_to_zero(g_dialog_shade_table);
    reset_to_zero(g_dig_driver);
    reset_to_zero(g_disk_busy);
    reset_to_zero(g_driver_market_mode);
    reset_to_zero(g_edit_changed_first);
    reset_to_zero(g_edit_changed_last);
    reset_to_zero(g_edit_key);
    reset_to_zero(g_edit_lines);
    reset_to_zero(g_edit_opened_line);
    reset_to_zero(g_edit_prev_key);
    reset_to_zero(g_edit_refused);
    reset_to_zero(g_editor_import_open);
    reset_to_zero(g_editor_list_open);
    reset_to_zero(g_element_behaviours);
    reset_to_zero(g_element_date_text);
    reset_to_zero(g_element_message);
    reset_to_zero(g_engine_fade);
    reset_to_zero(g_engineer_market_mode);
    reset_to_zero(g_field_key_delay);
    reset_to_zero(g_field_key_repeating);
    reset_to_zero(g_field_prev_key);
    reset_to_zero(g_field_result);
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
    reset_to_zero(g_frame_counter);
    reset_to_zero(g_frames_last_second);
    reset_to_zero(g_frames_this_second);
    reset_to_zero(g_game_callbacks);
    reset_to_zero(g_game_link);
    reset_to_zero(g_game_questions);
    reset_to_zero(g_global_element_count);
    reset_to_zero(g_global_elements);
    reset_to_zero(g_help_box);
    reset_to_zero(g_help_changed);
    reset_to_zero(g_help_hotspot_count);
    reset_to_zero(g_help_hotspots);
    reset_to_zero(g_help_pointer_mode);
    reset_to_zero(g_help_record);
    reset_to_zero(g_hit_x);
    reset_to_zero(g_hit_y);
    reset_to_zero(g_input_lock);
    reset_to_zero(g_key_repeat_delay);
    reset_to_zero(g_key_repeating);
    reset_to_zero(g_last_click_command);
    reset_to_zero(g_last_key);
    reset_to_zero(g_left_held);
    reset_to_zero(g_left_held_ticks);
    reset_to_zero(g_left_pressed);
    reset_to_zero(g_list_picker_open);
    reset_to_zero(g_list_refresh);
    reset_to_zero(g_location_hit);
    reset_to_zero(g_location_hotspot_count);
    reset_to_zero(g_location_hotspots);
    reset_to_zero(g_location_hotspot_test);
    reset_to_zero(g_marker_sprite);
    reset_to_zero(g_merch_mode);
    reset_to_zero(g_message_box_open);
    reset_to_zero(g_mixer_base);
    reset_to_zero(g_mixer_type);
    reset_to_zero(g_mouse_handler_busy);
    reset_to_zero(g_mouse_set_x);
    reset_to_zero(g_mouse_set_y);
    reset_to_zero(g_mouse_x);
    reset_to_zero(g_mouse_y);
    reset_to_zero(g_movie_hooks);
    reset_to_zero(g_movie_stop);
    reset_to_zero(g_moving_marker);
    reset_to_zero(g_next_screen);
    reset_to_zero(g_no_video);
    reset_to_zero(g_offer_field);
    reset_to_zero(g_pending_speech);
    reset_to_zero(g_people_photos);
    reset_to_zero(g_pitch_offset);
    reset_to_zero(g_prev_mouse_x);
    reset_to_zero(g_prev_mouse_y);
    reset_to_zero(g_quit_requested);
    reset_to_zero(g_race_help_block);
    reset_to_zero(g_right_held);
    reset_to_zero(g_right_button_kept);
    reset_to_zero(g_right_pressed);
    reset_to_zero(g_sample_slots);
    reset_to_zero(g_screen_action);
    reset_to_zero(g_screen_done);
    reset_to_zero(g_screen_element_count);
    reset_to_zero(g_screen_elements);
    reset_to_zero(g_screen_faded_out);
    reset_to_zero(g_screen_hotspots);
    reset_to_zero(g_screen_hotspot_test);
    reset_to_zero(g_screen_refresh);
    reset_to_zero(g_screen_request);
    reset_to_zero(g_setup_screen_page);
    reset_to_zero(g_setup_screen_subpage);
    reset_to_zero(g_shade_marker);
    reset_to_zero(g_shade_table_1);
    reset_to_zero(g_shade_table_2);
    reset_to_zero(g_shade_table_3);
    reset_to_zero(g_shade_table_4);
    reset_to_zero(g_shade_table_5);
    reset_to_zero(g_shade_table_6);
    reset_to_zero(g_shade_table_7);
    reset_to_zero(g_shift_key);
    reset_to_zero(g_shortcut_request);
    reset_to_zero(g_slide_ramp_index);
    reset_to_zero(g_slides_moving);
    reset_to_zero(g_sound_dma);
    reset_to_zero(g_sound_io);
    reset_to_zero(g_sound_irq);
    reset_to_zero(g_sound_unavailable);
    reset_to_zero(g_speech_finished);
    reset_to_zero(g_speech_second_pending);
    reset_to_zero(g_start_menu_help_page);
    reset_to_zero(g_status_panel_elements);
    reset_to_zero(g_status_panel_hotspots);
    reset_to_zero(g_status_panel_hotspot_test);
    reset_to_zero(g_store_mode);
    reset_to_zero(g_stream_chunk_size);
    reset_to_zero(g_stream_file);
    reset_to_zero(g_text_cursor_element);
    reset_to_zero(g_text_entry_active);
    reset_to_zero(g_text_entry_owner);
    reset_to_zero(g_tick);
    reset_to_zero(g_tick_count);
    reset_to_zero(g_tick_hold);
    reset_to_zero(g_tick_wanted);
    reset_to_zero(g_timer_busy);
    reset_to_zero(g_track_map_setting);
    reset_to_zero(g_turn_bar_element);
    reset_to_zero(g_turn_bar_shown);
    reset_to_zero(g_turn_handover);
    reset_to_zero(g_turn_ticks);
    reset_to_zero(g_turn_time_up_latch);
    reset_to_zero(g_version_date);
    reset_to_zero(g_version_text);
    reset_to_zero(g_view_presenter);
    reset_to_zero(g_view_size_key);
    reset_to_zero(g_weekend_choice);
    reset_to_zero(g_work_buffer);
}

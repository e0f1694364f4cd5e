list(APPEND ZB_FUZZ_TARGETS descriptor:zb_game percentage_table:zb_game)

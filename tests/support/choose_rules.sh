# Sourced, after program_windows.sh, by the scripts that choose Help > Rules
# in the program's window on a private X server (see private_xvfb.sh); needs
# xdotool.
#
# choose_rules WINDOW clicks the first menu of the window's menu bar, waits
# for its popup, moves to the last menu, Help, with Left (the menu bar wraps
# round), waits for that popup and activates its first item, Rules, with
# Return. A click and the keys Left and Return reach the program whatever
# the keymap; an Alt accelerator with a Cyrillic letter would make xdotool
# remap a spare keycode for a moment, and the program could read the keymap
# after it was restored and see nothing. Returns 1 with a message on stderr
# when a popup does not appear within a minute.

# The visible windows of the program other than WINDOW: its menu popups.
program_popups() {
    xdotool search --onlyvisible --class orlena 2>/dev/null | grep -vx "$1" || true
}

choose_rules() {
    local window=$1 game_menu help_menu
    xdotool mousemove --window "$window" 20 9 click 1
    game_menu=$(wait_for_popup 60 none program_popups "$window") ||
        { echo "no menu opened on a click on the menu bar" >&2; return 1; }
    xdotool key Left
    help_menu=$(wait_for_popup 60 "$game_menu" program_popups "$window") ||
        { echo "the Help menu did not open" >&2; return 1; }
    xdotool key Return
}

# stand_in_xdg_mime DIR writes DIR/xdg-mime, a stand-in that takes every
# file for a help file and knows a viewer for it, so that the program hands
# the help file to xdg-open.
stand_in_xdg_mime() {
    cat >"$1/xdg-mime" <<'SHELL'
#!/bin/sh
case "$2" in
  filetype) echo application/vnd.ms-htmlhelp ;;
  default) echo chm-viewer.desktop ;;
esac
SHELL
    chmod +x "$1/xdg-mime"
}

# Sourced, after package_test_tools.sh, by the tests of the installer: what
# an install leaves and how the tests run the installer and the uninstaller.
# The callers start with use_installer_session "$@".

# use_installer_session SESSION_FILE LOCALE_DIR X11_PROBE SETUP PROGRAM_DIR
# VERSION joins the package tests' Wine session and sets setup (the
# installer), program_dir (the folder with the orlena.exe and Orlena.chm it
# carries) and version.
use_installer_session() {
  use_package_session "$@"
  setup=$4
  program_dir=$5
  version=$6
}

readonly title='Пасьянс "Орлены Вей"'
readonly key="$uninstall_keys\\Orlena"
readonly shortcut="$start_menu\\Пасьянс «Орлены Вей».lnk"
readonly default_folder='C:\Program Files\Orlena'
readonly installed_files=$'Orlena.chm\norlena.exe\nuninstall.exe'

# run_installer ARGUMENTS runs the installer with /S and ARGUMENTS as a
# command line typed into cmd, and returns its exit code. NSIS reads /D=
# from the raw command line, where the folder stands unquoted even with
# blanks, so the arguments must not go through Wine's quoting of single
# arguments.
run_installer() {
  (cd "$(dirname "$setup")" && "${russian_wine[@]}" cmd /c "$(basename "$setup") /S $*")
}

install() {
  run_installer "$@" || fail "the installer run with /S $* ended with exit code $?"
}

# Whether DATA_FILE holds TEXT in UTF-16LE, the encoding of the strings of
# a shortcut.
holds_utf16_text() {
  local data text
  data=$(od -An -v -tx1 "$1" | tr -d ' \n')
  text=$(printf '%s' "$2" | iconv -t UTF-16LE | od -An -v -tx1 | tr -d ' \n')
  [[ "$data" == *"$text"* ]]
}

expect_value() {
  local actual
  actual=$(reg_value "$key" "$1")
  [[ "$actual" == "$2" ]] || fail "$1 in the uninstall key is '$actual', expected '$2'"
}

# The files, the shortcut and the uninstall key of an install into FOLDER.
expect_installed() {
  local folder=$1 unix_folder listing file kib estimated
  unix_folder=$(unix_path "$folder")
  listing=$(cd "$unix_folder" 2>/dev/null && printf '%s\n' * | LC_ALL=C sort)
  [[ "$listing" == "$installed_files" ]] || fail "$folder holds '$listing'"
  for file in orlena.exe Orlena.chm; do
    cmp -s "$unix_folder/$file" "$program_dir/$file" || fail "$folder\\$file is not the built one"
  done

  local unix_shortcut
  unix_shortcut=$(unix_path "$shortcut")
  [[ -f "$unix_shortcut" ]] || fail "no shortcut $shortcut"
  # Among the shortcut's strings, the program's full path is the location of
  # its icon; the target, stored otherwise, is tried by play_from_shortcut.
  holds_utf16_text "$unix_shortcut" "$folder\\orlena.exe" ||
    fail "the shortcut does not take its icon from $folder\\orlena.exe"

  expect_value DisplayName "$title"
  expect_value DisplayIcon "$folder\\orlena.exe,0"
  expect_value DisplayVersion "$version"
  expect_value Publisher "Orlena developers"
  expect_value InstallLocation "$folder"
  expect_value UninstallString "\"$folder\\uninstall.exe\""
  expect_value QuietUninstallString "\"$folder\\uninstall.exe\" /S"
  kib=$((($(stat -c %s "$unix_folder/orlena.exe") + $(stat -c %s "$unix_folder/Orlena.chm")) / 1024))
  estimated=$(($(reg_value "$key" EstimatedSize)))
  ((estimated >= kib && estimated <= kib + 2)) ||
    fail "EstimatedSize is $estimated KiB, the program and its help file have $kib KiB"
}

key_gone() { ! reg_key_exists "$key"; }

# Runs the uninstall key's QuietUninstallString as a deployment tool does.
# The uninstaller copies itself to the temporary folder, starts the copy and
# ends at once, and the copy deletes the key last, so the key's absence
# tells that it has finished.
uninstall_quietly() {
  local command
  command=$(reg_value "$key" QuietUninstallString)
  [[ "$command" =~ ^\"([^\"]+)\"\ (.+)$ ]] || fail "QuietUninstallString '$command' is not a quoted program and its arguments"
  "${russian_wine[@]}" "${BASH_REMATCH[1]}" ${BASH_REMATCH[2]} || fail "the uninstaller could not be started"
  wait_for 60 key_gone || fail "the uninstall key is still there after the uninstaller ran"
}

# SPDX-License-Identifier: GPL-2.0-or-later
# Run by cpack on the staged files before it packs them: takes the compiler's
# notes (.comment, .note) out of the stripped program, as Debian's dh_strip
# does.
set(program "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_LEXIBRAVO_PROGRAM}")
execute_process(COMMAND "${CPACK_LEXIBRAVO_STRIP}" --remove-section=.comment --remove-section=.note "${program}"
                COMMAND_ERROR_IS_FATAL ANY)

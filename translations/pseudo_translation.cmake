# cmake -DIN_FILE=kalorium.ts -DOUT_FILE=pseudo.ts -P pseudo_translation.cmake
#
# Writes a pseudo-translation of the template: every text translated as itself wrapped in
# "⟦" and "⟧", placeholders such as %1 untouched. A window test that loads it sees at once
# which visible text did not pass through a translation.
file(READ "${IN_FILE}" template)
# lupdate writes each text as <source>, maybe a translator's comment, then the empty
# unfinished translation; the text is escaped XML, so it holds no "<" of its own.
set(comment "([ \n]*<(extra)?comment>[^<]*</(extra)?comment>)*")
string(REGEX REPLACE
    "<source>([^<]*)</source>(${comment}[ \n]*)<translation type=\"unfinished\"></translation>"
    "<source>\\1</source>\\2<translation>⟦\\1⟧</translation>"
    pseudo "${template}")
string(FIND "${pseudo}" "type=\"unfinished\"" left)
if(NOT left EQUAL -1)
    message(FATAL_ERROR "${IN_FILE}: a text this script cannot read was left untranslated")
endif()
file(WRITE "${OUT_FILE}" "${pseudo}")

# A program's desktop entry, AppStream metainfo and manual page in English,
# from the templates in res/desktop and res/man: the build translates them
# from the catalogues (msgfmt --desktop, msgfmt --xml; po4a for the page),
# and scripts/extract-texts.sh reads their texts into the templates of the
# catalogues.

# pravell_configure_listing(PROGRAM TEMPLATES_DIR OUTPUT_DIR): writes
# OUTPUT_DIR/org.example.larkspur.PROGRAM.desktop.in and .metainfo.xml.in.
# Needs PROJECT_VERSION and PRAVELL_RELEASE_DATE.
function(pravell_configure_listing program templates out)
  set(PROGRAM ${program})
  pravell_program_get(${program} TITLE PROGRAM_TITLE)
  pravell_program_get(${program} COMMENT PROGRAM_COMMENT)
  pravell_program_get(${program} DESCRIBES STAR_DESCRIPTION)
  string(TOUPPER ${program} upper)
  string(REPLACE "." ", " VERSION_FILE "${PROJECT_VERSION}")
  set(VERSION_DESCRIPTION "${upper} MFC Application")
  set(VERSION_INTERNAL "${upper}")
  set(VERSION_PRODUCT "${upper} Application")
  configure_file(${templates}/pravell.desktop.in ${out}/org.example.larkspur.${program}.desktop.in @ONLY)
  configure_file(${templates}/pravell.metainfo.xml.in ${out}/org.example.larkspur.${program}.metainfo.xml.in @ONLY)
endfunction()

# pravell_configure_man(PROGRAM TEMPLATE OUTPUT_DIR): writes the manual page's
# POD source, OUTPUT_DIR/PROGRAM.pod; it points to the other program's page.
function(pravell_configure_man program template out)
  set(PROGRAM ${program})
  pravell_program_get(${program} TITLE PROGRAM_TITLE)
  pravell_program_get(${program} COMMENT comment)
  string(TOLOWER "${comment}" PROGRAM_COMMENT_LOWER)
  pravell_program_get(${program} DESCRIBES STAR_DESCRIPTION)
  get_property(others GLOBAL PROPERTY PRAVELL_PROGRAMS)
  list(REMOVE_ITEM others ${program})
  list(GET others 0 OTHER_PROGRAM)
  string(TOUPPER ${program} upper)
  configure_file(${template} ${out}/${program}.pod @ONLY)
endfunction()

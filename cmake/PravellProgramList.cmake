# The programs, each named once here; the build and the extraction of the
# catalogue's texts (scripts/extract-texts.sh, for the desktop entries and
# the metainfo) both read this list.
pravell_program(pravell4 STAR 4
                COMMENT "Swap the letters until every line of the four-line star turns grey"
                DESCRIBES "a four-line star with eight circles")
pravell_program(pravell6 STAR 6
                COMMENT "Swap the letters until every line of the six-line star turns grey"
                DESCRIBES "a six-line star with twelve circles")

# wordwyrm_ogg_sounds(OUT_VAR FOLDER WAV...): encodes each WAV file to Ogg Vorbis FOLDER/NAME.ogg
# at build time with sox, and sets OUT_VAR to the encoded files. Quality 6 keeps these short
# effects as they sound; sox's repeatable mode makes the same bytes each time.
function(wordwyrm_ogg_sounds out folder)
  find_program(WORDWYRM_SOX sox REQUIRED)
  set(oggs "")
  foreach(wav ${ARGN})
    get_filename_component(name ${wav} NAME_WE)
    set(ogg ${folder}/${name}.ogg)
    add_custom_command(OUTPUT ${ogg} COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${WORDWYRM_SOX} -R ${wav} -C 6 ${ogg} DEPENDS ${wav} VERBATIM)
    list(APPEND oggs ${ogg})
  endforeach()
  set(${out} ${oggs} PARENT_SCOPE)
endfunction()

# include_root(TARGET FOLDER [SUBFOLDER...]): TARGET and whatever links it see the headers of
# FOLDER (a folder of the source tree, such as verbalist/tokens) and of the SUBFOLDERs named,
# under their usual names ("verbalist/tokens/entry.h"), and no other header of the tree.
#
# Each header is linked into a folder of the build tree that belongs to TARGET alone and that
# TARGET publishes as its include path, in place of the source tree. A library therefore sees
# its own headers and those of the libraries it links, and an include that runs up to a floor it
# does not link fails to compile: "verbalist/tokenize_text_english/tokenize.h: No such file or
# directory". A new header is linked when the build next runs CMake, which it does by itself.
function(include_root target folder)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${target})
  # Made anew, so that a header moved away leaves no link behind. The root holds folders and
  # links to files only, so removing it removes nothing of the source tree.
  file(REMOVE_RECURSE ${root})
  set(patterns ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  foreach(subfolder IN LISTS ARGN)
    list(APPEND patterns ${PROJECT_SOURCE_DIR}/${folder}/${subfolder}/*.h)
  endforeach()
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${patterns})
  foreach(header IN LISTS headers)
    get_filename_component(header_folder ${root}/${header} DIRECTORY)
    file(MAKE_DIRECTORY ${header_folder})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${header} ${root}/${header} RESULT failed SYMBOLIC)
    if(failed)
      # Windows allows links only in developer mode: the build works, unchecked.
      message(WARNING "${target}: headers not linked (${failed}); its includes go unchecked")
      target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
      return()
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()

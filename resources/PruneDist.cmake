cmake_minimum_required(VERSION 3.25)
# Removes from DIST_DIR every entry not named in KEEP, so that the folder holds
# exactly the distribution even after a file left the list.
file(GLOB entries RELATIVE ${DIST_DIR} ${DIST_DIR}/*)
foreach(e IN LISTS entries)
  if(NOT e IN_LIST KEEP)
    file(REMOVE_RECURSE ${DIST_DIR}/${e})
  endif()
endforeach()

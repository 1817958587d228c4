# cmake -P copy.cmake -- TREE FOLDER: copies the files of TREE as they
# stand (files.cmake says which), with their modes, into FOLDER, made anew,
# so that a second run of the step copies the tree as it stands then.
include(${CMAKE_CURRENT_LIST_DIR}/arguments.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/files.cmake)
list(GET arguments 0 tree)
list(GET arguments 1 folder)
copy_tree(${tree} ${folder})
